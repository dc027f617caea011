#pragma once

// What the host asks of a plug-in component, apart from MIDI.

#include "platform/com/IUnknown.h"

class IMPClientProgressHandler;

/// Below HKEY_LOCAL_MACHINE. Each plug-in has a key here, named after its class.
inline constexpr char kPluginsKey[] = "Software\\Korvel\\TK2\\Plugins";

class VX9T_EXPORT IMPInitialise : public IUnknown {
public:
    static constexpr GUID iid{0x0958ECA1, 0x6709, 0x4267, 0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A};

    /// `site` answers for the host's services; `hostObject` is an IMPEventOutput. `flags` brings what the host offers
    /// and returns what the plug-in wants of that.
    virtual HRESULT Initialise(IUnknown* site, IUnknown* hostObject, void*, void*, uint32_t* flags) = 0;
    virtual HRESULT Terminate() = 0;

protected:
    ~IMPInitialise() = default;
};

/// Texts that come back are task memory.
class VX9T_EXPORT IMPServices : public IUnknown {
public:
    static constexpr GUID iid{0xFF804522, 0x7B40, 0x44D4, 0x8C, 0x42, 0xBE, 0xB6, 0x56, 0xA2, 0x81, 0x01};

    virtual HRESULT TotalRecall(bool toConsole, IMPClientProgressHandler* progress, unsigned options) = 0;
    virtual HRESULT NumberToString(int number, char16_t** out) = 0;
    virtual HRESULT CancelRecall() = 0;
    /// As URLs.
    virtual HRESULT GetStatusIcons(char16_t** offIcon, char16_t** onIcon) = 0;
    virtual HRESULT GetRecallFeatureSet(uint32_t* features, char16_t** text, uint32_t* selection, bool* toConsole,
                                        uint32_t* options) = 0;

protected:
    ~IMPServices() = default;
};

/// A notification of the host's.
struct tagMPMSG {
    GUID id;
};

inline constexpr GUID MidiSetupChangedId{0x9DD48DE6, 0x9F3F, 0x4E80, 0xBC, 0xB5, 0x44, 0x82, 0xA5, 0xB5, 0x24, 0x0A};

class VX9T_EXPORT IMPNotificationSink : public IUnknown {
public:
    static constexpr GUID iid{0x0958ECAB, 0x6709, 0x4267, 0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A};

    virtual HRESULT OnNotify(const tagMPMSG& message) = 0;

protected:
    ~IMPNotificationSink() = default;
};

/// The host's own preferences, from its site. The operations are each host's own affair.
class VX9T_EXPORT IMPPreferences : public IUnknown {
public:
    static constexpr GUID iid{0x0958ECAA, 0x6709, 0x4267, 0x96, 0x96, 0x33, 0xD5, 0x6F, 0xEC, 0x4F, 0x6A};

protected:
    ~IMPPreferences() = default;
};
