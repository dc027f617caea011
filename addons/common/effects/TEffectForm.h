#pragma once

#include <QWidget>

class IMemAPI;
class IMemAPIxtnd;

/// The base of every effect form: the unit that it edits, and the slots that the effect notifiers call. The window
/// template AddOnEffect_IEditorExtensions fills in the extension and the effect check.
class TEffectForm : public QWidget {
    Q_OBJECT

public:
    /// The unit's channel, 0-7.
    int unit() const { return m_unit; }
    void setUnit(int unit) { m_unit = unit; }

    /// Null in the form; the window gives its connection.
    virtual IMemAPIxtnd* memAPIxtnd() const { return nullptr; }
    /// Null until the window is connected.
    IMemAPI* memory() const { return m_memory; }
    void setMemory(IMemAPI* memory) { m_memory = memory; }
    /// The form's own connections, before the window is bound.
    virtual void postInitialize(IMemAPI*) {}
    /// After every binding of the whole window, which shows every bound widget again: the form hides and readdresses
    /// what its present state calls for.
    virtual void refreshAfterBind() {}

public slots:
    virtual void effectChanged() {}
    void effectTypeChanged(int) { effectChanged(); }
    void effectUtilityChanged(int) { effectChanged(); }

protected:
    TEffectForm();

    /// True once the window is locked to its unit, from which on every showing checks the effect again.
    virtual bool isLocked() const { return false; }
    void showEvent(QShowEvent* event) override;

private:
    int m_unit = 0;
    IMemAPI* m_memory = nullptr;
};
