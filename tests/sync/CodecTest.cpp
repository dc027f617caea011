/*
 * Loads the codec library as a host would and checks the exact bytes of its streams, round trips,
 * refusals of bad input and reference counts. SetUp gets the add-on from the library's factory and
 * a codec from the add-on. TearDown releases the codec and then the add-on and expects both counts
 * to reach 0, so a test has to give back every reference it takes. The compress and decompress
 * helpers return the result code together with the bytes, so that one comparison covers both.
 */
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/KICodec.h"

#include <QLibrary>

#include <random>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kCodecId = 0x52696675;
constexpr GUID kOtherService{0x9E2A1C55, 0x3B7D, 0x4C1E, 0x8F, 0x21, 0x6A, 0x0D, 0x4E, 0x93, 0x17, 0xB2};

Bytes bytesOf(std::string_view text)
{
    // The iterators do not convert to uint8_t, so the braces choose the range constructor and not
    // a list of two elements.
    return {text.begin(), text.end()};
}

/// The codec as a host of the other family finds it: through the library's one export.
class CodecTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_library.setFileName(CODEC_LIBRARY);
        using Factory = IGenericEditorPluginInterface* (*)();
        // Loads the library on demand and gives null if the loading or the lookup fails;
        // errorString then holds the reason.
        const auto factory = reinterpret_cast<Factory>(m_library.resolve("qr3b_factory"));
        ASSERT_TRUE(factory) << qPrintable(m_library.errorString());
        m_addOn = factory();
        ASSERT_TRUE(m_addOn);
        m_codec = newCodec();
        ASSERT_TRUE(m_codec);
    }
    void TearDown() override
    {
        // After a fatal failure in SetUp the test body is skipped but TearDown still runs, so
        // either pointer can be null here.
        if (m_codec) {
            EXPECT_EQ(m_codec->Release(), 0u);
        }
        if (m_addOn) {
            EXPECT_EQ(m_addOn->Release(), 0u);
        }
    }

    // The caller owns the one reference that the new codec comes with and has to release it.
    KICodec* newCodec() { return static_cast<KICodec*>(m_addOn->QueryService(FastSyncCodecUuid)); }

    /// The compressed bytes, or the failure with an empty block.
    std::pair<HRESULT, Bytes> compress(const Bytes& input)
    {
        int room = 0;
        EXPECT_EQ(m_codec->maxCompressedSize(int(input.size()), &room), S_OK);
        Bytes output(size_t(room), 0);
        // Stays -1 if the codec fails without writing a length; the resize below then gives an
        // empty block.
        int length = -1;
        const HRESULT result = m_codec->compress(input.data(), unsigned(input.size()), output.data(), &length);
        output.resize(size_t(std::max(length, 0)));
        return {result, output};
    }

    /// The stream lies in a block of its own length, so that the sanitizers see a read past its end.
    std::pair<HRESULT, Bytes> decompress(const Bytes& stream, size_t expected)
    {
        const auto source = std::make_unique<uint8_t[]>(stream.size());
        std::ranges::copy(stream, source.get());
        // The 64 spare bytes keep a small overshoot inside the block, where the comparison with
        // the expected bytes shows it.
        Bytes output(expected + 64, 0);
        int length = -1;
        const HRESULT result = m_codec->decompress(source.get(), unsigned(stream.size()), output.data(), &length);
        output.resize(size_t(std::max(length, 0)));
        return {result, output};
    }

    QLibrary m_library;
    IGenericEditorPluginInterface* m_addOn = nullptr;
    KICodec* m_codec = nullptr;
};

TEST_F(CodecTest, FortyLettersGiveTheStreamOfTheFormat)
{
    // The control word is stored low byte first and read from its lowest bit: 0xFFC6 gives 0, 1,
    // 1, 0, 0, 0, where 0 is a literal and 1 a copy. In the copy 0F 12 the F means 15 + 3 = 18
    // bytes and 12 the offset 18. Together 1 + 18 + 18 + 3 = 40 letters.
    const Bytes letters(40, 'a');
    // One literal, copies of 18 bytes from 1 and from 18 back, three literals; the unused bits of the word are 1.
    const Bytes stream{0xC6, 0xFF, 0x61, 0x0F, 0x01, 0x0F, 0x12, 0x61, 0x61, 0x61};
    // Holds the compressor to these very bytes: another choice of copies would fail here even if
    // it decoded correctly.
    EXPECT_EQ(compress(letters), std::pair(S_OK, stream));
    EXPECT_EQ(decompress(stream, letters.size()), std::pair(S_OK, letters));
}

TEST_F(CodecTest, AStreamOfTwoGroupsDecodes)
{
    // A control word of 0 announces 16 literals, which the alphabet uses up, so the next two bytes
    // are read as a new control word.
    Bytes stream{0x00, 0x00};
    const std::string_view alphabet = "abcdefghijklmnop";
    stream.insert(stream.end(), alphabet.begin(), alphabet.end());
    // A copy of 3 bytes from 16 back, and an overlapping one of 4 from 1 back.
    stream.insert(stream.end(), {0xFF, 0xFF, 0x00, 0x10, 0x01, 0x01});
    // 16 literals and copies of 3 and 4 bytes make 23. The last copy reads bytes that it has just
    // written, so the single c before it becomes five.
    EXPECT_EQ(decompress(stream, 23), std::pair(S_OK, bytesOf("abcdefghijklmnopabccccc")));
}

TEST_F(CodecTest, DataThatDoesNotShrinkIsRefused)
{
    std::mt19937 random(7);
    Bytes noise(5000);
    std::ranges::generate(noise, [&] { return uint8_t(random()); });
    // Three literals need 2 bytes of control word and 3 of data, 5 in all, which is more than the
    // 3 that went in.
    for (const Bytes& input : {bytesOf("abc"), noise})
        EXPECT_EQ(compress(input), std::pair(kCodecOverrun, Bytes{}));
}

TEST_F(CodecTest, DamagedStreamsAreRefusedWithoutReadingPastThem)
{
    // The two zero bytes announce 16 literals and the 16 letters supply them, so the 19th byte,
    // added below, is only half of the next control word.
    Bytes afterAGroup(18, 'x');
    afterAGroup[0] = afterAGroup[1] = 0;
    afterAGroup.push_back(0x00);
    const struct {
        const char* what;
        Bytes stream;
    } cases[] = {
        {"a lone byte where the control word begins", {0x00}},
        {"a lone byte where the second control word begins", afterAGroup},
        {"a control word without an item", {0xFF, 0xFF}},
        {"a lone byte where a copy begins", {0x01, 0x00, 0x0F}},
        {"an offset of 0", {0x01, 0x00, 0x00, 0x00}},
        {"an offset before the start", {0x02, 0x00, 'a', 0x00, 0x02}},
    };
    // Only the code is compared; what a refused stream leaves in the output is not laid down here.
    for (const auto& [what, stream] : cases)
        EXPECT_EQ(decompress(stream, 64).first, kCodecDamaged) << what;
}

TEST_F(CodecTest, RandomBlocksGoThroughAndBack)
{
    std::mt19937 random(11);
    const std::string_view words[] = {"GAIN ", "PAN ", "EQ ", "12", "-inf", "\x7F\x00\x01", "MIX 1"};
    for (const size_t size : {size_t(100), size_t(287), size_t(289), size_t(4500), size_t(70000)}) {
        Bytes block;
        // Whole words are added until the block is long enough, then the resize cuts it to the
        // exact size under test.
        while (block.size() < size) {
            const std::string_view word = words[random() % std::size(words)];
            block.insert(block.end(), word.begin(), word.end());
            block.push_back(uint8_t(random() % 4));
        }
        block.resize(size);
        // The second time round the table still holds the positions of the first.
        for (int round = 0; round < 2; ++round) {
            const auto [result, stream] = compress(block);
            ASSERT_EQ(result, S_OK) << size;
            EXPECT_LT(stream.size(), block.size());
            EXPECT_EQ(decompress(stream, block.size()), std::pair(S_OK, block)) << size;
        }
    }
}

TEST_F(CodecTest, EmptyBlocksAndMissingPointers)
{
    // Starting from -1 shows that the call itself writes the 0.
    int length = -1;
    EXPECT_EQ(m_codec->compress(nullptr, 0, nullptr, &length), S_OK);
    EXPECT_EQ(length, 0);
    length = -1;
    EXPECT_EQ(m_codec->decompress(nullptr, 0, nullptr, &length), S_OK);
    EXPECT_EQ(length, 0);

    // From here the size is 1, because with a size of 0 null data pointers are accepted, as above.
    uint8_t byte = 0;
    EXPECT_EQ(m_codec->compress(nullptr, 1, &byte, &length), E_FAIL);
    EXPECT_EQ(m_codec->compress(&byte, 1, &byte, nullptr), E_FAIL);
    EXPECT_EQ(m_codec->decompress(&byte, 1, nullptr, &length), kCodecDamaged);
    EXPECT_EQ(m_codec->decompress(&byte, 1, &byte, nullptr), kCodecDamaged);
    EXPECT_EQ(m_codec->maxCompressedSize(0, nullptr), E_FAIL);
    EXPECT_EQ(m_codec->codecId(nullptr), E_FAIL);

    int room = 0;
    int id = 0;
    EXPECT_EQ(m_codec->maxCompressedSize(0, &room), S_OK);
    EXPECT_EQ(m_codec->codecId(&id), S_OK);
    EXPECT_EQ(room, 1024);
    EXPECT_EQ(id, kCodecId);
    // Starts as a pointer that is not null, so that the last check can tell an untouched value
    // from a cleared one.
    void* other = &byte;
    EXPECT_EQ(m_codec->QueryInterface(IUnknown::iid, &other), E_FAIL);
    EXPECT_EQ(other, &byte);
}

TEST_F(CodecTest, EachQuestionForTheServiceGivesANewCodec)
{
    KICodec* second = newCodec();
    ASSERT_TRUE(second);
    EXPECT_NE(second, m_codec);
    EXPECT_EQ(second->AddRef(), 2u);
    EXPECT_EQ(second->Release(), 1u);
    // A codec that has compressed gives its work memory back with its last reference; the sanitizers see a leak.
    EXPECT_EQ(compress(Bytes(40, 'a')).first, S_OK);
    // The compress helper works on m_codec, so the codec that has compressed loses its last
    // reference in TearDown, not here.
    EXPECT_EQ(second->Release(), 0u);
    EXPECT_EQ(m_addOn->QueryService(kOtherService), nullptr);
}

TEST_F(CodecTest, TheAddOnOffersNoEditor)
{
    HRESULT result = S_OK;
    EXPECT_EQ(m_addOn->GetEditorCount(&result), 0);
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(m_addOn->GetEditorInfo(1, &result), nullptr);
    EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(m_addOn->CreateEditor(1, &result), nullptr);
    EXPECT_EQ(result, E_FAIL);
    void* out = nullptr;
    ASSERT_EQ(m_addOn->QueryInterface(IGenericEditorPluginInterface::iid, &out), S_OK);
    EXPECT_EQ(out, m_addOn);
    // Gives back the reference that QueryInterface added; otherwise TearDown would find 1 instead
    // of 0.
    EXPECT_EQ(m_addOn->Release(), 1u);
}

} // namespace
