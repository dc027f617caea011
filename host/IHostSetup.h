#pragma once

#include "platform/trellisk/Plugin.h"

class IClientServices;
class IMemAPI;

/// This host's preferences, through which its own add-on and the program find each other.
class IHostSetup : public IMPPreferences {
public:
    /// The port that leads to the desk, or the one that comes from it.
    virtual GUID deskPort(bool output) const = 0;
    /// The editor's inner interfaces, or nulls when it goes. The program reads the window layout through the
    /// services; the rest is for the tests and benchmarks that drive it.
    virtual void introduceEditor(IMemAPI* memory, IClientServices* services) = 0;
    /// The editor has opened the windows of a show, or its default ones.
    virtual void windowsReopened() = 0;
    /// The editor's document was clean, and an edit has changed it. GUI thread, after the edit.
    virtual void documentMadeDirty() = 0;

protected:
    ~IHostSetup() = default;
};
