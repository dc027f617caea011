#include "console/PelmarIMemAPI.h"
#include "console/library/LibraryEntry.h"

HRESULT PelmarIMemAPI::MAPI_libraryObject(int kind, short number, QObject** out, LibraryEntryInfo* info, bool fileEntry,
                                          int)
{
    if (!out)
        return E_POINTER;
    *out = m_libraries.entry(kind, number, fileEntry);
    if (!*out)
        return E_FAIL;
    if (info)
        *info = Console::LibraryBanks::range(kind);
    return S_OK;
}
