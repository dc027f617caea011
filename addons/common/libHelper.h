#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

class IClientServices;
class QAbstractButton;

namespace NSLibraryCommon {

/// The editor indexes of the library window.
enum LibraryKind : int {
    kInputChannelLibrary = 1,
    kOutputChannelLibrary = 2,
    kGateLibrary = 3,
    kCompLibrary = 4,
    kInputEqLibrary = 5,
    kOutputEqLibrary = 6,
    kInputPatchLibrary = 7,
    kOutputPatchLibrary = 8,
    kEffectLibrary = 9,
    kGeqLibrary = 10,
};

/// Makes a button open the library window on one kind of library. Without that add-on, nothing happens.
class libHelper : public QObject {
    Q_OBJECT
    /// Null when the button has gone. Read by name, since every add-on compiles a class of its own.
    Q_PROPERTY(QAbstractButton* button READ button CONSTANT)

public:
    /// The helper is a child of `window`.
    static libHelper* create(QObject* window, IClientServices* services, QObject* button, int kind);

    QAbstractButton* button() const { return m_button; }
    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }

signals:
    /// A receiver may still change the kind.
    void aboutToShowPage(QObject* helper);

public slots:
    void doLibrary();

private:
    libHelper(QObject* window, IClientServices* services, QAbstractButton* button, int kind);

    QPointer<QAbstractButton> m_button;
    int m_kind;
    IClientServices* m_services;
};

} // namespace NSLibraryCommon
