// Documents written by the command library are read by the printer as they
// were meant: a media name holding markup characters arrives unchanged.
#include "Support.h"

#include "dp/commands/RAVOLib.h"

#include <cstring>

namespace printeremu::test {
namespace {

// Has the command library write a SetConfiguration document with the two media names and returns
// it as a string. The library is called twice: first without a buffer, which returns false but
// gives the size, then with a buffer of that size.
std::string setConfiguration(const char* paperType, const char* customPaperType) {
    tagRavoInitParam init{};
    EXPECT_TRUE(RAVOLibUtilInitializeParam(&init));
    tagRavoHandle* handle = RAVOLibInitialize(&init);
    EXPECT_NE(handle, nullptr);
    tagRavoConfigParam param{};
    param.mask = (uint64_t{1} << 4) | (uint64_t{1} << 5);
    std::strcpy(param.paperType, paperType);
    std::strcpy(param.customPaperType, customPaperType);
    std::uint32_t size = 0;
    EXPECT_FALSE(RAVOLibSetConfiguration(handle, &param, nullptr, &size));
    std::string document(size, '\0');
    std::uint32_t length = size;
    EXPECT_TRUE(RAVOLibSetConfiguration(handle, &param, document.data(), &length));
    // The second call updates length, and the string is cut to it.
    document.resize(length);
    RAVOLibTerminate(handle);
    return document;
}

TEST(CommandLibrary, MediaNamesWithMarkupReachThePrinterUnchanged) {
    auto printer = startEmulator("lx-q4");
    ASSERT_TRUE(printer);
    const char* paperType = "Fine Art <Matte> & \"Rag\"";
    // Written out unescaped, this name would close its own element and open an inputbin element
    // beside it.
    const char* customPaperType =
        "</ravo:custom_papertype><ravo:inputbin>roll_auto</ravo:inputbin>";
    {
        TestChannel channel("127.0.0.1", "/tenzo/ij/command2/port1");
        ASSERT_EQ(channel.write(setConfiguration(paperType, customPaperType)), 0);
        std::string answer;
        // Waiting for the answer makes sure the printer has handled the command before its record
        // is read.
        ASSERT_TRUE(channel.readAnswer(&answer));
        EXPECT_NE(answer.find("SetConfigurationResponse"), std::string::npos) << answer;
    }
    const Record record = printer->record();
    ASSERT_EQ(record.commands.size(), 1u);
    const Command& command = record.commands[0].command;
    ASSERT_TRUE(command.parsed);
    EXPECT_EQ(command.operation, "SetConfiguration");
    // The parser has undone the escaping, so the value must equal the name as first given.
    EXPECT_EQ(command.value("ravo:papertype"), paperType);
    EXPECT_EQ(command.value("ravo:custom_papertype"), customPaperType);
    // The name added no element of its own.
    EXPECT_EQ(command.param("ravo:inputbin"), nullptr);
}

} // namespace
} // namespace printeremu::test
