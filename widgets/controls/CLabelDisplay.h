#pragma once

#include "widgets/controls/TImageStrip.h"

#include <QLabel>

/// A text on a colour, or on a strip whose first row is the normal background and whose last is the disabled one.
/// It can lend itself to another text for a while, and can take a typed number.
class VX9T_EXPORT CLabelDisplay : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setcombinedImage)
    Q_PROPERTY(bool inverseColorOnFocus READ inverseColorOnFocus WRITE setInverseColorOnFocus)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString editFormat READ editFormat WRITE setEditFormat)
    Q_PROPERTY(bool greyOnDisable READ greyOnDisable WRITE setGreyOnDisable)

public:
    explicit CLabelDisplay(QWidget* parent = nullptr, const char* name = nullptr);

    QColor focusColor() const { return {}; }
    int nSubImages() const { return m_strip.rows(); }
    QPixmap combinedImage() const { return m_strip.image(); }
    bool inverseColorOnFocus() const { return m_inverseColorOnFocus; }
    bool editable() const { return m_editable; }
    QString editFormat() const { return m_editFormat; }
    bool greyOnDisable() const { return m_greyOnDisable; }

    /// Repaints, on `background` if one is given and else on the label's own again.
    void updateErasePixmap(const QPixmap* background = nullptr);
    void repaintScreenPrimitive(QPainter& painter);

signals:
    void valueChanged(double number);

public slots:
    void setEditable(bool editable) { m_editable = editable; }
    /// The printf format in which the number box opens.
    void setEditFormat(const QString& format) { m_editFormat = format; }
    void setnSubImages(int rows);
    /// The texts that arrive from now on are passing ones: the present text returns a moment after the matching
    /// altDisplayEnd(). The pairs may nest.
    void altDisplayBegin();
    void altDisplayEnd();
    void handle_altDisplayEnd();
    virtual void setText(const QString& text);
    /// A text that is no passing one even while the label is lent: it is the one that returns.
    void setLastingText(const QString& text);
    /// Leaves out the last two characters.
    virtual void setTextNoUnit(const QString& text);
    void setFocusColor(const QColor&) { setFocusPolicy(Qt::StrongFocus); }
    void setcombinedImage(const QPixmap& image);
    void setInverseColorOnFocus(bool inverse) { m_inverseColorOnFocus = inverse; }
    /// A disabled label shows its text in grey, instead of none.
    void setGreyOnDisable(bool grey);
    /// What a disabled label shows in grey in place of its text, such as a sign that there is no value to show.
    void setDisabledText(const QString& text);
    void acceptNum(double number);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_alternativeDepth = 0;
    QString m_normalText;
    QString m_disabledText;
    TImageStrip m_strip{{}, 1};
    QPixmap m_givenBackground;
    QString m_editFormat;
    bool m_inverseColorOnFocus = false;
    bool m_editable = false;
    bool m_greyOnDisable = false;
};
