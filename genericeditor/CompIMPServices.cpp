/*
 * Answers the host's service calls and hands recalls to the console library through the
 * component's memory, which may be null. TotalRecall then fails, CancelRecall skips the library,
 * and GetRecallFeatureSet falls back to fixed answers.
 */
#include "genericeditor/CompIMPServices.h"

#include "genericeditor/Module.h"
#include "memapi/IMemAPI.h"
#include "utilities/ComHelpers.h"

#include <QUrl>

namespace {

constexpr uint32_t kDefaultRecallFeatures = 1;

/// The host takes the path as it stands: letters and spaces are not percent-encoded.
void giveIconUrl(char16_t** out, const char* file)
{
    // A null pointer is skipped, so the host may ask for one icon without the other.
    if (out)
        *out = CreateOLEString(QUrl::fromLocalFile(Module::folder().filePath(file)).toString());
}

} // namespace

HRESULT CompIMPServices::TotalRecall(bool toConsole, IMPClientProgressHandler* progress, unsigned options)
{
    IMemAPI* memory = m_component.memory();
    return memory ? memory->MAPI_totalRecall(nullptr, toConsole, options, progress, nullptr) : E_UNEXPECTED;
}

HRESULT CompIMPServices::NumberToString(int number, char16_t** out)
{
    if (!out)
        return E_UNEXPECTED;
    *out = CreateOLEString(QString::number(number));
    return S_OK;
}

HRESULT CompIMPServices::CancelRecall()
{
    if (IMemAPI* memory = m_component.memory())
        memory->MAPI_cancelRecall();
    return E_ABORT;
}

HRESULT CompIMPServices::GetStatusIcons(char16_t** offIcon, char16_t** onIcon)
{
    giveIconUrl(offIcon, "icon_host_off.png");
    giveIconUrl(onIcon, "icon_host_on.png");
    return S_OK;
}

HRESULT CompIMPServices::GetRecallFeatureSet(uint32_t* features, char16_t** text, uint32_t* selection, bool* toConsole,
                                             uint32_t* options)
{
    IMemAPI* memory = m_component.memory();
    const HRESULT result =
        memory ? memory->MAPI_recallFeatureSet(features, text, selection, toConsole, options) : E_FAIL;
    // Any success code is passed on as it is. After a failure the outputs are filled in below and
    // the caller gets S_OK, so the library's error stays hidden.
    if (SUCCEEDED(result))
        return result;

    if (features)
        *features = kDefaultRecallFeatures;
    if (text)
        *text = CreateOLEString(u"All;Current");
    if (selection)
        *selection = 0;
    // True when there is memory and its online-editing bit is clear; without memory it is false.
    if (toConsole)
        *toConsole = memory && !(memory->MAPI_online() & kOnlineEditing);
    if (options)
        *options = 0;
    return S_OK;
}
