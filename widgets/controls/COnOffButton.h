#pragma once

#include "memapi/CSimpleNotifier.h"
#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TCacheServer.h"
#include "widgets/controls/TImageStrip.h"

#include <QBasicTimer>
#include <QPointer>
#include <QPushButton>

/// A switch drawn from a strip whose rows are on, off, pressed and disabled. It is on while its parameter holds its
/// on value. Inside a TCacheServer, buttons that were constructed with the same name share all their settings.
class VX9T_EXPORT COnOffButton : public QPushButton, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
    Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
    Q_PROPERTY(bool hasOffState READ hasOffState WRITE setHasOffState)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(bool hasDisableImage READ hasDisableImage WRITE setHasDisableImage)
    Q_PROPERTY(bool useTrackingImage READ useTrackingImage WRITE setUseTrackingImage)
    Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
    Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool imagesSwapped READ imagesSwapped WRITE setimagesSwapped)

public:
    enum TOnOffStateTrigger { buttonRelease, buttonPush };
    Q_ENUM(TOnOffStateTrigger)

    /// What stateChanged() carries.
    enum ToggleState : int { Off = 0, On = 2 };
    /// An operation of process(): `extra` is the value.
    static constexpr int kTakeGivenValue = -1;

    explicit COnOffButton(QWidget* parent = nullptr, const char* name = nullptr);

    bool isOn() const { return isChecked(); }
    /// A push button (false) rests on its off picture and writes nothing.
    void setToggleButton(bool toggle) { setCheckable(toggle); }

    bool invertedLogic() const { return m_record->invertedLogic; }
    int boolClipValue() const { return m_record->boolClipValue; }
    bool hasOffState() const { return m_record->hasOffState; }
    bool disableAutoHide() const override { return m_record->disableAutoHide; }
    bool hasDisableImage() const { return m_record->hasDisableImage; }
    bool useTrackingImage() const { return m_record->useTrackingImage; }
    virtual TOnOffStateTrigger onStateTrigger() const { return m_record->onStateTrigger; }
    virtual TOnOffStateTrigger offStateTrigger() const { return m_record->offStateTrigger; }
    QPixmap combinedImage() const { return m_record->strip.image(); }
    int nSubImages() const { return m_record->strip.rows(); }
    int nImageCategories() const { return m_record->strip.columns(); }
    QColor focusColor() const { return {}; }
    bool imagesSwapped() const { return m_record->imagesSwapped; }

    /// While this is true the button alternates between on and off with the memory's blink timer.
    virtual bool blinkingMode() const { return false; }
    /// A copy of the cell that the present state calls for, never greyed.
    QPixmap staticPixmap() const;
    /// A picture on which the cells are centred. The button grows to hold it.
    void setPixmap(const QPixmap& picture);
    /// Shows or ends the pressed picture, and returns whether it was showing.
    bool setClicked(bool pressed);
    /// From a press until a moment after the release. The button takes no new press in that moment.
    bool isClicked() const { return m_pressed; }

    void updateErasePixmap(const QPixmap* = nullptr) { update(); }
    virtual void repaintScreenPrimitive(QPainter& painter);

signals:
    void stateChanged(int state);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    /// Writes the parameter as a click does, when the state changes.
    void setOn(bool on) { setChecked(on); }
    /// Writes the value that a ToggleState stands for.
    virtual void handleStateChanged(int state);
    void setInvertedLogic(bool inverted) { m_record->invertedLogic = inverted; }
    /// Above 0 the button selects the value `clip` - 1, and only another button can put it out.
    void setBoolClipValue(int clip) { m_record->boolClipValue = clip; }
    /// Lets a selector be switched off, which writes 0.
    void setHasOffState(bool has) { m_record->hasOffState = has; }
    void setDisabledUI(bool disabled) override;
    void updateErasePixmapSlot() { update(); }
    void setDisableAutoHide(bool disable) { m_record->disableAutoHide = disable; }
    void setOnStateTrigger(COnOffButton::TOnOffStateTrigger trigger) { m_record->onStateTrigger = trigger; }
    void setOffStateTrigger(COnOffButton::TOnOffStateTrigger trigger) { m_record->offStateTrigger = trigger; }
    void setCombinedImage(const QPixmap& image) { setStrip({image, nSubImages(), nImageCategories()}); }
    void setnSubImages(int rows) { setStrip({combinedImage(), rows, nImageCategories()}); }
    void setnImageCategories(int columns) { setStrip({combinedImage(), nSubImages(), columns}); }
    void setFocusColor(const QColor&) {}
    void setHasDisableImage(bool has);
    void setUseTrackingImage(bool use) { m_record->useTrackingImage = use; }
    void setimagesSwapped(bool swapped);
    /// Takes the size of a cell and repaints.
    void reloadImage();
    /// Takes the state that `value` stands for, and writes like a click when that is a change.
    void setNonBoolValue(int value) { process(nullptr, kTakeGivenValue, uint32_t(value)); }
    /// Makes the button follow and set a notifier in place of an address of its own.
    void setSelectionObject(CSimpleNotifier* selection) { m_selection = selection; }
    void setCurrentImage(int category);

protected slots:
    void clickDelayDone();

protected:
    void showValue(int value, int operation, uint32_t extra) override;
    /// Takes the state; only an update from the memory does so without writing.
    void handleProcessChange(int operation, bool on);
    /// From now on a change of state writes nothing.
    void disconnectAutomaticObserver();
    /// True for a selector whose value is the present one: the user cannot switch it.
    virtual bool isLatched() const;
    /// Whether the picture is that of a press; by default as long as the press lasts.
    virtual bool showsPress() const { return m_pressed; }

    bool event(QEvent* event) override;
    bool hitButton(const QPoint& point) const override;
    void nextCheckState() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct COnOffButton_PD : TCachedData {
        TImageStrip strip{{}, 0, 1};
        TOnOffStateTrigger onStateTrigger = buttonRelease;
        TOnOffStateTrigger offStateTrigger = buttonRelease;
        int boolClipValue = 0;
        bool invertedLogic = false;
        bool disableAutoHide = false;
        bool hasDisableImage = false;
        bool useTrackingImage = true;
        bool imagesSwapped = false;
        bool hasOffState = false;
    };

    int onValue() const { return boolClipValue() != 0 ? boolClipValue() - 1 : 1; }
    bool switchesAtPress() const { return (isOn() ? offStateTrigger() : onStateTrigger()) == buttonPush; }
    int selectionValue(const uint8_t* data, int operation) const;
    void setStrip(TImageStrip strip);
    void shareRecord();
    int stateRow(bool on) const { return on == imagesSwapped() ? 1 : 0; }
    int currentRow() const;

    std::shared_ptr<COnOffButton_PD> m_record = std::make_shared<COnOffButton_PD>();
    QString m_recordKey;
    TImageStrip m_greyStrip;
    QPixmap m_basePicture;
    int m_category = 0;
    bool m_pressed = false;
    /// Until disconnectAutomaticObserver(), a change of state is handled before it is announced.
    bool m_handlesOwnState = true;
    QBasicTimer m_clickDelay;
    QPointer<CSimpleNotifier> m_selection;
};
