/*
 * Drives the editor's component through the interfaces that a host uses: registration by exported
 * functions, saving and loading on a stream, the property page, preferences, services and help.
 * The fixture calls exports by name, creates objects by class id and queries the session's
 * component for further interfaces. Tests that look at a running editor call start() first, while
 * those on registration and the page do without it and create their objects themselves. TestStream
 * plays the host's stream and can take or deliver less than it was asked to.
 */
#include "genericeditor/Module.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/StdIMemAPI.h"
#include "platform/com/Classes.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/TaskMemory.h"
#include "platform/system/Process.h"
#include "platform/system/Registry.h"
#include "tests/editor/SampleEditorTest.h"
#include "utilities/ComHelpers.h"
#include "utilities/Settings.h"
#include "utilities/Widgets.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QtEndian>

using Module::kComponentClass;
using Module::kPageClass;

namespace {

// Takes over a text that the callee allocated. The TaskPtr lives until the end of the full
// expression, by which time fromUtf16 has made its copy, so the caller must not use the pointer
// again.
QString take(char16_t* text)
{
    return QString::fromUtf16(TaskPtr<char16_t>(text).get());
}

/// A stream in memory that takes no more than `room` bytes, and reports `shortResult` when it moves too few.
struct TestStream final : TComObject<IStream> {
    TestStream() : TComObject("TestStream") {}

    HRESULT Read(void* data, uint32_t size, uint32_t* count) override
    {
        // Noted before the size is cut to what is left, so this tells what the caller asked for
        // and not what it got.
        largestRead = std::max(largestRead, size);
        *count = uint32_t(std::min<qsizetype>(size, bytes.size()));
        std::copy_n(bytes.begin(), *count, static_cast<char*>(data));
        // What has been read is dropped, so the stream needs no position: bytes holds just the
        // unread rest.
        bytes.remove(0, *count);
        return *count == size ? S_OK : shortResult;
    }

    HRESULT Write(const void* data, uint32_t size, uint32_t* count) override
    {
        *count = uint32_t(std::min<qsizetype>(size, room - bytes.size()));
        // With a room of 2, a first write of 4 bytes keeps two of them and reports a count of 2.
        bytes.append(static_cast<const char*>(data), *count);
        return *count == size ? S_OK : shortResult;
    }

    QByteArray bytes;
    // Limits the bytes held in total, not those of a single write.
    qsizetype room = INT_MAX;
    // With the default a short transfer still reports success, so that the caller can notice it by
    // the count alone.
    HRESULT shortResult = S_OK;
    uint32_t largestRead = 0;
};

struct EditorComponent : SampleEditorTest {
    // The name has to be an export that takes no arguments and returns an HRESULT, because the
    // cast cannot check this.
    HRESULT call(const char* name) { return reinterpret_cast<HRESULT (*)()>(QLibrary::resolve(m_component, name))(); }

    // Adopts the reference that comes with the new object instead of adding another. The
    // static_cast is right because the object was asked for by the same interface's iid. A class
    // that is not registered, or an interface that it lacks, gives an empty pointer, which the
    // tests read as false.
    template <typename Interface>
    ComPtr<Interface> create(const GUID& classId)
    {
        return ComPtr<Interface>::adopt(static_cast<Interface*>(CreateIUnknown(Interface::iid, classId)));
    }

    template <typename Interface>
    ComPtr<Interface> query()
    {
        return ComPtr<Interface>::query(&session().component());
    }
};

TEST_F(EditorComponent, RegistersAndUnregistersItsClasses)
{
    ASSERT_EQ(call("DllRegisterServer"), S_OK);
    const QString server = "HKEY_CLASSES_ROOT\\CLSID\\{5AACCEBB-8C8D-4AB2-8CD6-5256B29D7B08}\\InprocServer32";
    const QString plugin = "HKEY_LOCAL_MACHINE\\Software\\Korvel\\TK2\\Plugins\\{5AACCEBB-8C8D-4AB2-8CD6-5256B29D7B08}";
    EXPECT_EQ(Registry::value(server, Registry::kDefaultValue), m_component);
    EXPECT_EQ(Registry::value(server, "ThreadingModel"), "Both");
    EXPECT_EQ(Registry::value(plugin, "TK2_KEY_TYPE").toInt(), 6146);
    // A program that has moved registers its new place; one that has not leaves the file as it was.
    ASSERT_TRUE(Registry::setValue(server, Registry::kDefaultValue, "/elsewhere/libvx9t_genericeditor.so"));
    ASSERT_EQ(call("DllRegisterServer"), S_OK);
    EXPECT_EQ(Registry::value(server, Registry::kDefaultValue), m_component);
    const QString file = QSettings("vx9t.example", "registry").fileName();
    // Taken after the moved path has been put right, so the next registration finds nothing to
    // change and an equal time shows that it did not write.
    const QDateTime written = QFileInfo(file).lastModified();
    ASSERT_EQ(call("DllRegisterServer"), S_OK);
    EXPECT_EQ(QFileInfo(file).lastModified(), written);

    EXPECT_EQ(call("DllCanUnloadNow"), S_OK);
    EXPECT_TRUE(create<IPropertyPage>(kPageClass));
    // The class is registered, but its object does not offer this interface.
    EXPECT_FALSE(create<IPersistStream>(kPageClass));
    // The test holds no page by now, as both pointers were temporaries. Having created one is
    // enough to keep the module loaded.
    EXPECT_EQ(call("DllCanUnloadNow"), S_FALSE);

    EXPECT_EQ(call("DllUnregisterServer"), S_OK);
    EXPECT_FALSE(create<IPropertyPage>(kPageClass));
    // With the entries already gone, a second removal is reported as an error and not as success.
    EXPECT_EQ(call("DllUnregisterServer"), SELFREG_E_CLASS);
}

TEST_F(EditorComponent, ReportsARegistrationThatCannotBeWritten)
{
    // A folder in the file's place stops even a user who may write everything.
    const QString file = QSettings("vx9t.example", "registry").fileName();
    // The file has to go first, since mkpath cannot make a folder where a file stands.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_EQ(call("DllRegisterServer"), SELFREG_E_CLASS);
    // Clears the way again, so that later tests can write their registry file.
    QDir().rmdir(file);
}

TEST_F(EditorComponent, IsOneObjectBehindAllItsInterfaces)
{
    start();
    IUnknown* component = &session().component();
    const auto stream = query<IPersistStream>();
    // COM demands that a query for IUnknown gives the same pointer from whichever interface it
    // starts, so the address tells whether this is one object.
    EXPECT_EQ(ComPtr<IUnknown>::query(stream.get()).get(), component);
    EXPECT_TRUE(ComPtr<IMPEventFilter>::query(stream.get()));
    EXPECT_FALSE(query<IMemAPI>());
    // Counting up through one interface and down through another must change the same counter: if
    // AddRef returns 5, Release returns 4. The pair also leaves the count as it was.
    const uint32_t count = component->AddRef();
    EXPECT_EQ(stream->Release(), count - 1);
}

TEST_F(EditorComponent, FramesItsDocumentAndStaysDirtyUnlessAllWasWritten)
{
    start();
    const auto document = query<IPersistStream>();
    set("kInputFader/kFader", 0, 100);
    TestStream whole;
    // Saved without clearing the dirty state. The result is the pattern from which the sizes and
    // the damaged copies below are made.
    ASSERT_EQ(document->Save(&whole, false), S_OK);
    // The document begins with its length in four big-endian bytes, which do not count themselves:
    // a stream of 100 bytes starts with the number 96.
    EXPECT_EQ(qFromBigEndian<quint32>(whole.bytes.data()), whole.bytes.size() - 4);

    // A room of 2 ends inside the length, and one byte too few ends inside the content. A short
    // write that reports S_OK must become E_FAIL, while an error of the stream's own is passed on.
    for (const auto& [room, reported, result] : {std::tuple(qsizetype(2), S_OK, E_FAIL),
                                                 {2, E_OUTOFMEMORY, E_OUTOFMEMORY},
                                                 {whole.bytes.size() - 1, S_OK, E_FAIL}}) {
        TestStream full;
        full.room = room;
        full.shortResult = reported;
        EXPECT_EQ(document->Save(&full, true), result);
    }
    // Each of the three saves was asked to clear the dirty state, but none was complete.
    EXPECT_EQ(document->IsDirty(), S_OK);
    TestStream again;
    EXPECT_EQ(document->Save(&again, true), S_OK);
    // A clean document answers E_FAIL here, so callers must compare with S_OK to learn that it is
    // dirty.
    EXPECT_EQ(document->IsDirty(), E_FAIL);

    set("kInputFader/kFader", 0, 200);
    // The first stream ends inside the length and passes on its own result, the second lacks the
    // last byte of the content, and the third announces 4294967295 bytes.
    for (const auto& [bytes, reported, result] : {std::tuple(whole.bytes.first(3), S_FALSE, S_FALSE),
                                                  {whole.bytes.chopped(1), S_OK, E_FAIL},
                                                  {"\xff\xff\xff\xff" + whole.bytes, S_OK, E_FAIL}}) {
        TestStream cut;
        cut.bytes = bytes;
        cut.shortResult = reported;
        EXPECT_EQ(document->Load(&cut), result);
        // An announced length must not be requested in one go: no single read asks for more than
        // 1048576 bytes, however large the number in front.
        EXPECT_LE(cut.largestRead, 1U << 20);
    }
    EXPECT_EQ(document->Load(nullptr), E_FAIL);
    // The saved document holds 100 and the fader was set to 200 afterwards, so 200 shows that no
    // failed load has changed anything.
    EXPECT_EQ(get("kInputFader/kFader"), 200);
}

TEST_F(EditorComponent, ThePageCopesWithoutAComponentAndOutlivesOne)
{
    call("DllRegisterServer");
    QWidget area;
    area.show();
    const auto page = create<IPropertyPage>(kPageClass);
    const RECT rect{10, 20, 1210, 820};
    PROPPAGEINFO info;
    // Holds before a component is given and again after it has terminated. Move works without one,
    // but still refuses a missing rectangle.
    const auto expectNoComponent = [&] {
        EXPECT_EQ(page->GetPageInfo(&info), E_UNEXPECTED);
        EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);
        EXPECT_EQ(page->Move(&rect), S_OK);
        EXPECT_EQ(page->Move(nullptr), E_INVALIDARG);
    };
    expectNoComponent();

    auto component = create<IMPInitialise>(kComponentClass);
    const auto site = ComPtr<HostSite>::adopt(new HostSite);
    uint32_t flags = 0xFF;
    // The refused call comes first on purpose: the same object must still accept a proper site
    // afterwards.
    EXPECT_EQ(component->Initialise(nullptr, nullptr, nullptr, nullptr, &flags), E_INVALIDARG);
    EXPECT_EQ(component->Initialise(site->unknown(), nullptr, nullptr, nullptr, &flags), S_OK);
    // The flags went in as 0xFF, so this value shows that the component answers through the same
    // variable.
    EXPECT_EQ(flags, 0x40U);
    IUnknown* object = component.get();
    page->SetObjects(1, &object);
    page->Activate(&area, nullptr, false);
    // Activated without a rectangle, the page cannot be shown yet. The second activation supplies
    // one.
    EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);
    page->Activate(&area, &rect, false);
    EXPECT_EQ(page->Show(3), E_INVALIDARG);
    EXPECT_EQ(page->Show(SW_SHOW), S_OK);
    page->Move(&rect);
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    // The three texts belong to the caller, so each goes through take() to be released.
    EXPECT_EQ(take(info.pszTitle) + take(info.pszDocString) + take(info.pszHelpFile), "VX9T");
    // The size follows from the rectangle: 1210 - 10 is 1200 and 820 - 20 is 800.
    EXPECT_EQ(QSize(info.size.cx, info.size.cy), QSize(1200, 800));
    ::settle(*site->editorMemory());
    // A QPointer becomes null when its widget is deleted, so it can still be asked after the
    // component has gone.
    const QPointer editor = area.findChild<QMdiSubWindow*>()->widget();

    component->Terminate();
    component.reset();
    EXPECT_FALSE(editor);
    expectNoComponent();
}

TEST_F(EditorComponent, KeepsTheWholeEntriesOfCutPreferences)
{
    start();
    IPrefsQuery& preferences = *memory().MAPI_prefs();
    preferences.SelectPreferenceSet(true);
    preferences.SetPreference(PrefMidiChannel, 4);
    preferences.SetPreference(PrefFastSync, 0);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    preferences.WritePreferences(out);

    // The first byte is overwritten and the last one is missing, so reading must cope with a wrong
    // beginning as well as with an entry that breaks off.
    QDataStream cut(bytes.chopped(1).replace(0, 1, "\x7f"));
    preferences.ReadPreferences(cut);
    EXPECT_EQ(preferences.GetPreference(PrefMidiChannel), 4);
    // It was set to 0 above, so reading has not simply left the old value in place for the entry
    // that was cut.
    EXPECT_EQ(preferences.GetPreference(PrefFastSync), 1);
    EXPECT_FALSE(preferences.GetPreference(11).isValid());
    // The other set was not written to, and its 0 shows that setting and reading touched the
    // selected set alone.
    preferences.SelectPreferenceSet(false);
    EXPECT_EQ(preferences.GetPreference(PrefMidiChannel), 0);
}

TEST_F(EditorComponent, TheConsoleLinkTakesTheStoredMidiChannelFromTheFirstStart)
{
    constexpr int kStoredChannel = 3;
    // Must be stored before start(), as the link is expected to have the channel from the
    // beginning.
    NS_Utilities::preferenceSettings().setValue(preferenceKey(PrefMidiChannel), kStoredChannel);
    start();
    EXPECT_EQ(int(dynamic_cast<StdIMemAPI&>(memory()).midiCommunicationChannel()), kStoredChannel);
}

TEST_F(EditorComponent, OffersItsServicesToTheHost)
{
    start();
    const auto hostServices = query<IMPServices>();
    char16_t* text = nullptr;
    hostServices->NumberToString(-12, &text);
    EXPECT_EQ(take(text), "-12");
    // Starts as true, so that the false expected below can only come from the call.
    bool toConsole = true;
    // The null arguments are results that the caller does not want. The call must succeed without
    // them and still fill in the others.
    EXPECT_EQ(hostServices->GetRecallFeatureSet(nullptr, &text, nullptr, &toConsole, nullptr), S_OK);
    EXPECT_EQ(take(text), "All;Current");
    EXPECT_FALSE(toConsole);
    const QImage off(session().statusIcon(false));
    EXPECT_FALSE(off.isNull() || off == QImage(session().statusIcon(true)));
}

TEST_F(EditorComponent, SaysWhenAHelpDocumentIsMissing)
{
    start();
    DialogAnswers user;
    // The answer is arranged before the call, because the message box would otherwise wait for a
    // user.
    user.click(QMessageBox::Ok);
    services().ShowHelp("manual");
    // value(0) gives an empty text if no dialog came up, so the test then fails without reading
    // past the end of the list.
    EXPECT_THAT(user.texts.value(0).toStdString(), testing::HasSubstr("/lib/manual.pdf\" help document"));
}

TEST(SystemLimit, RefusesAWindowBeyondIt)
{
    const QPointer window = new QWidget;
    // 5500 is the last number that is accepted and 5501 the first that is refused.
    overrideGuiResources(GR_USEROBJECTS, 5500);
    EXPECT_EQ(NS_Utilities::checkForSystemLimit(window, "Caption", true), window);
    overrideGuiResources(GR_USEROBJECTS, 5501);
    EXPECT_EQ(NS_Utilities::checkForSystemLimit(window, "Caption", true), nullptr);
    // The refused window has been deleted, so a caller must go on with the returned pointer and
    // not with its own.
    EXPECT_FALSE(window);
    // Takes the override back, or later tests in this process would still be over the limit.
    overrideGuiResources(GR_USEROBJECTS, std::nullopt);
}

} // namespace
