// Console: registration, line execution, settings files and the log.

#include "core/con.h"

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One recorded handler call: the variable name exactly as typed on the line, and the value as
// text. Float values go through std::to_string, so 0.7 is recorded as "0.700000".
struct HandlerCall {
    std::string name;
    std::string value;
};
// Both variable handlers append here, and SetUp clears it, so each test counts only its own calls,
// in the order its exec lines ran.
std::vector<HandlerCall> g_calls;

void on_string(const char *name, char *value)
{
    g_calls.push_back({name, value});
}

// Receives a pointer, so it records whatever float that pointer holds at the moment the console
// calls it.
void on_float(const char *name, float *value)
{
    g_calls.push_back({name, std::to_string(*value)});
}

std::vector<std::vector<std::string>> g_command_calls;

// Copies argv into strings so each recorded call keeps its arguments. The tests show argv holds
// only the arguments and not the command name: "bind key97 fire_left" records {"key97",
// "fire_left"}.
void on_command(int argc, char **argv)
{
    std::vector<std::string> args;
    for (int i = 0; i < argc; i++) {
        args.emplace_back(argv[i]);
    }
    g_command_calls.push_back(args);
}

// con_exec takes a char *, so the line is copied into a NUL-terminated writable buffer instead of
// passing line.c_str().
void exec(const std::string &line)
{
    std::vector<char> buf(line.begin(), line.end());
    buf.push_back(0);
    con_exec(buf.data());
}

class Console : public ::testing::Test {
protected:
    void SetUp() override
    {
        // con_config(0) empties the registration tables. FullTablesRefuseLogOnceAndChangeNothing
        // depends on this when it calls it again and then fits exactly MAX_CON_FLOAT_VARS new
        // floats.
        con_config(0);
        g_calls.clear();
        g_command_calls.clear();
        brightness = 0.5f;
        speed = 1.0f;
        // lang is the console's own storage for the value, so tests read the current string
        // through this pointer.
        lang = con_add_string_var("language", "en", on_string);
        con_add_float_var("render_brightness", &brightness, on_float);
        // With no handler, changes to mouse_speed are stored but never reach g_calls.
        con_add_float_var("mouse_speed", &speed, nullptr);
        // bind, registered with -1, is called below with two arguments and with one. one and two
        // must get exactly 1 and 2 arguments.
        con_add_command("bind", -1, on_command);
        con_add_command("one", 1, on_command);
        con_add_command("two", 2, on_command);
    }
    // Emptying the tables again keeps this fixture's brightness and speed pointers from staying
    // registered after the test.
    void TearDown() override { con_config(0); }

    LogCapture log;
    char *lang = nullptr;
    float brightness = 0.5f;
    float speed = 1.0f;
};

TEST_F(Console, LookupIgnoresCaseAndHandlerGetsTheNameAsTyped)
{
    exec("RENDER_BRIGHTNESS 0.7");
    EXPECT_FLOAT_EQ(brightness, 0.7f);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].name, "RENDER_BRIGHTNESS");

    exec("Language de");
    EXPECT_STREQ(lang, "de");
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1].name, "Language");
    EXPECT_EQ(g_calls[1].value, "de");
}

TEST_F(Console, HandlerFiresOnlyOnARealChange)
{
    // 0.5 and "en" equal the registered values, so no handler runs. Of the next three lines only
    // 0.6 and "En" count, because "0.600000" is the same number as 0.6.
    exec("render_brightness 0.5");
    exec("language en");
    EXPECT_TRUE(g_calls.empty());
    exec("render_brightness 0.6");
    exec("render_brightness 0.600000");
    exec("language En");
    EXPECT_EQ(g_calls.size(), 2u) << "values compare case-sensitively, numbers by value";
}

TEST_F(Console, NameAloneLogsTheCurrentValue)
{
    exec("render_brightness");
    exec("language");
    // An empty quoted value acts like the bare name: it logs the value and changes nothing, which
    // makes the count 2.
    exec("language \"\"");
    EXPECT_EQ(log.count("render_brightness = 0.500000"), 1);
    EXPECT_EQ(log.count("language = en"), 2);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Console, NullEmptiesAStringOnce)
{
    exec("language NULL");
    EXPECT_STREQ(lang, "");
    // The string is already empty, so the second NULL is not a change and fires no handler.
    exec("language NULL");
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(Console, QuotedAndBareValuesAreTheSame)
{
    exec("language \"fr\"");
    EXPECT_STREQ(lang, "fr");
    exec("language fr");
    // The quoted value stops at its first blank, so this reads "fr" again. Only the first exec is
    // a change.
    exec("language \"fr and more\"");
    EXPECT_STREQ(lang, "fr") << "a quoted value stops at its first blank";
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(Console, NonNumbersReadAsZeroButNonFiniteAndHugeValuesAreRefused)
{
    // A non-number is stored as 0 without an error. In the loop, NaN, the infinities and these
    // large magnitudes each log one error and keep 2.0, while 1e6 itself is stored.
    exec("mouse_speed abc");
    EXPECT_EQ(speed, 0.0f);
    speed = 2.0f;
    for (const char *bad : {"nan", "inf", "-inf", "1e999", "1e7", "-2000000"}) {
        log.clear();
        exec(std::string("mouse_speed ") + bad);
        EXPECT_EQ(speed, 2.0f) << bad;
        EXPECT_EQ(log.errors(), 1) << bad;
    }
    exec("mouse_speed 1000000");
    EXPECT_EQ(speed, 1.0e6f);
}

TEST_F(Console, CommandsCountTheirArguments)
{
    // Of these five lines, three reach the handler. "BIND" matches bind, and a tab separates
    // arguments like a blank. "one a b" and "two a" are refused with a count message.
    exec("bind key97 fire_left");
    exec("BIND key97");
    exec("one a b");
    exec("two a");
    exec("two a\tb");
    ASSERT_EQ(g_command_calls.size(), 3u);
    EXPECT_EQ(g_command_calls[0], (std::vector<std::string>{"key97", "fire_left"}));
    EXPECT_EQ(g_command_calls[1], (std::vector<std::string>{"key97"}));
    EXPECT_EQ(g_command_calls[2], (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.count("'one' takes 1 argument"), 1);
    EXPECT_EQ(log.count("'two' takes 2 arguments"), 1);
}

TEST_F(Console, CommandWithTooManyArgumentsIsRefused)
{
    std::string line = "bind";
    // CON_MAX_ARGS + 1 arguments is one too many even for bind: no call and one error.
    for (int i = 0; i < CON_MAX_ARGS + 1; i++) {
        line += " x";
    }
    exec(line);
    EXPECT_TRUE(g_command_calls.empty());
    EXPECT_EQ(log.errors(), 1);
}

TEST_F(Console, UnknownNamesAreLogged)
{
    exec("nosuchthing 1");
    EXPECT_EQ(log.count("Unknown command 'nosuchthing' -- Use TAB twice for command list"), 1);
    // Blank and empty lines log nothing, so the log holds only the unknown-name line.
    exec("   ");
    exec("");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Console, RegistrationIsGetOrCreate)
{
    float other = 5.0f;
    // Registering a name again, in any case, returns the existing storage and keeps its value. A
    // second float registration returns 0 but leaves the first pointer bound. A command without a
    // handler gets -1.
    EXPECT_EQ(con_add_string_var("LANGUAGE", "xx", nullptr), lang);
    EXPECT_STREQ(lang, "en");
    EXPECT_EQ(con_add_float_var("Render_Brightness", &other, nullptr), 0);
    exec("render_brightness 0.25");
    EXPECT_FLOAT_EQ(brightness, 0.25f) << "the first registration's storage stays bound";
    EXPECT_EQ(other, 5.0f);
    EXPECT_EQ(con_add_command("nohandler", 0, nullptr), -1);
}

TEST_F(Console, FullTablesRefuseLogOnceAndChangeNothing)
{
    // Clears the three floats from SetUp so the loop fills the table to exactly
    // MAX_CON_FLOAT_VARS.
    con_config(0);
    static float values[MAX_CON_FLOAT_VARS + 1];
    for (int i = 0; i < MAX_CON_FLOAT_VARS; i++) {
        ASSERT_EQ(con_add_float_var(("v" + std::to_string(i)).c_str(), &values[i], nullptr), 0);
    }
    log.clear();
    EXPECT_EQ(con_add_float_var("overflow", &values[MAX_CON_FLOAT_VARS], nullptr), -1);
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(con_float_var_count, MAX_CON_FLOAT_VARS);

    for (int i = 0; i < MAX_CON_STRING_VARS; i++) {
        ASSERT_NE(con_add_string_var(("s" + std::to_string(i)).c_str(), "", nullptr), nullptr);
    }
    EXPECT_EQ(con_add_string_var("overflow", "", nullptr), nullptr);
    EXPECT_EQ(con_string_var_count, MAX_CON_STRING_VARS);
}

TEST_F(Console, LongNamesAndValuesAreCut)
{
    std::string value(300, 'v');
    exec("language " + value);
    // A 300-character value is cut to its first 255 characters.
    EXPECT_EQ(std::string(lang), value.substr(0, 255));
}

TEST(ConToken, SplitsAndAdvances)
{
    // Quotes act as delimiters, and leading delimiters are skipped. At the end of the text, and
    // for a null cursor or a null pointer to one, con_token returns nullptr.
    char text[] = "  alpha \"beta\"  gamma";
    char *cursor = text;
    EXPECT_STREQ(con_token(&cursor, " \""), "alpha");
    EXPECT_STREQ(con_token(&cursor, " \""), "beta");
    EXPECT_STREQ(con_token(&cursor, " \""), "gamma");
    EXPECT_STREQ(cursor, "");
    EXPECT_EQ(con_token(&cursor, " \""), nullptr);
    char *null_cursor = nullptr;
    EXPECT_EQ(con_token(&null_cursor, " "), nullptr);
    EXPECT_EQ(con_token(nullptr, " "), nullptr);
}

TEST(StrStripEol, CutsAtFirstCarriageReturnOrLineFeed)
{
    char a[] = "abc\r\n";
    char b[] = "abc\ndef\r";
    str_strip_eol(a);
    str_strip_eol(b);
    str_strip_eol(nullptr);
    EXPECT_STREQ(a, "abc");
    EXPECT_STREQ(b, "abc");
}

class ConsoleFiles : public Console {
protected:
    // Tests open files by bare relative names such as settings.cfg and config.cfg, and find them
    // in this directory.
    TempDir dir{true};
};

TEST_F(ConsoleFiles, ExecFileSkipsCommentsEmptyLinesAndCarriageReturns)
{
    dir.write("settings.cfg", "#console\r\n\r\n\nrender_brightness 0.25\r\n# language xx\nlanguage \"de\"\r\nmouse_speed 3");
    char name[] = "settings.cfg";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(con_exec_file(1, argv), 0);
    EXPECT_FLOAT_EQ(brightness, 0.25f);
    EXPECT_STREQ(lang, "de");
    EXPECT_FLOAT_EQ(speed, 3.0f) << "a last line without newline still runs";
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(ConsoleFiles, MissingFileReturnsOneAfterTheFileLayerMessage)
{
    char name[] = "missing.cfg";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(con_exec_file(1, argv), 1);
    EXPECT_EQ(log.count("*** [file] failed to fopen 'missing.cfg'"), 1);
}

TEST_F(ConsoleFiles, OverlongLineKeepsItsHeadAndDropsItsTail)
{
    // The tail would read as "mouse_speed 9" if it ran as a line of its own.
    std::string line = "language " + std::string(246, 'x') + "mouse_speed 9";
    dir.write("long.cfg", line + "\nrender_brightness 0.75\n");
    char name[] = "long.cfg";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(con_exec_file(1, argv), 0);
    EXPECT_EQ(std::string(lang), std::string(246, 'x'));
    EXPECT_FLOAT_EQ(speed, 1.0f);
    EXPECT_FLOAT_EQ(brightness, 0.75f);
    EXPECT_EQ(log.errors(), 1);
}

// A damaged file: a NUL byte ends the text of its own line, short or over-long, and
// the lines after it are read as usual.
TEST_F(ConsoleFiles, NulByteEndsItsLineAndNoOtherLineIsLost)
{
    // The first piece is 27 bytes, so the NUL and "junk" reach the file. "language de\0" is 12
    // bytes and is followed by 300 z's, giving an over-long line that ends at its NUL. The lines
    // "mouse_speed 3" and "two a b" still run.
    std::string bytes = std::string("render_brightness 0.25\0junk", 27) + "\nmouse_speed 3\n" +
                        std::string("language de\0", 12) + std::string(300, 'z') + "\ntwo a b\n";
    dir.write("nul.cfg", bytes);
    char name[] = "nul.cfg";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(con_exec_file(1, argv), 0);
    EXPECT_FLOAT_EQ(brightness, 0.25f);
    EXPECT_FLOAT_EQ(speed, 3.0f) << "the line after a NUL runs";
    EXPECT_STREQ(lang, "de");
    EXPECT_EQ(g_command_calls, (std::vector<std::vector<std::string>>{{"a", "b"}}));
}

TEST_F(ConsoleFiles, LineOfExactly255CharactersIsWhole)
{
    // 9 + 246 = 255, the longest line kept whole. Its CR LF is stripped and no error is logged.
    std::string line = "language " + std::string(246, 'y');
    ASSERT_EQ(line.size(), 255u);
    dir.write("edge.cfg", line + "\r\nmouse_speed 2\n");
    char name[] = "edge.cfg";
    char *argv[] = {name, nullptr};
    con_exec_file(1, argv);
    EXPECT_EQ(std::string(lang), std::string(246, 'y'));
    EXPECT_FLOAT_EQ(speed, 2.0f);
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(ConsoleFiles, WriterUsesRegistrationOrderAndRoundTripsByteForByte)
{
    exec("render_brightness 0.3");
    exec("language pt");
    con_save_config();
    std::string first = dir.read("config.cfg");
    // The file starts with a "#console" header, then lists variables in registration order:
    // strings quoted, floats printed with six decimals. It is written through config.cfg.tmp,
    // which is gone afterwards.
    EXPECT_EQ(first, "#console\nlanguage \"pt\"\nrender_brightness 0.300000\nmouse_speed 1.000000\n");
    EXPECT_FALSE(dir.exists("config.cfg.tmp"));

    exec("render_brightness 0.9");
    exec("language xx");
    // Reloading restores the saved values over the later edits, and saving again produces the same
    // bytes.
    con_config(1);
    EXPECT_FLOAT_EQ(brightness, 0.3f);
    EXPECT_STREQ(lang, "pt");
    con_save_config();
    EXPECT_EQ(dir.read("config.cfg"), first);
}

TEST_F(ConsoleFiles, MissingConfigRunsTheFallbackLine)
{
    float fullscreen = -1.0f;
    con_add_float_var("render_fullscreen", &fullscreen, on_float);
    // The fresh directory has no config.cfg, so con_config(1) runs a fallback line that sets
    // render_fullscreen to 1 through one handler call.
    con_config(1);
    EXPECT_EQ(fullscreen, 1.0f);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].name, "render_fullscreen");
}

TEST_F(ConsoleFiles, FailedWriteKeepsTheOldFile)
{
    dir.write("sub/keep.cfg", "old contents\n");
    // With a folder where config.cfg.tmp would be created, the temporary file cannot be opened.
    // The old file is kept and the failure is logged with the full path.
    dir.write("sub/keep.cfg.tmp/blocker", "");  // a folder where the temporary file would go
    std::string path = dir.file("sub/keep.cfg");
    std::vector<char> name(path.begin(), path.end());
    name.push_back(0);
    char *argv[] = {name.data(), nullptr};
    con_write_config(1, argv);
    EXPECT_EQ(dir.read("sub/keep.cfg"), "old contents\n");
    EXPECT_EQ(log.count(" *** failed to create file " + path + "!"), 1);
}

TEST(ConsoleLog, BannerAndLinesReachTheFileFlushedAndCut)
{
    TempDir dir(true);
    log2file("log2file", "console.txt");
    con_printf("[test] %d %s", 42, "x");
    con_printf("%s", std::string(400, 'z').c_str());
    // The file is read while still open, so these lines must already be flushed. Closing with
    // nullptr stops writing, so the later message leaves the file unchanged.
    std::string text = dir.read("console.txt");
    log2file("log2file", nullptr);
    con_printf("not written after closing");

    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    ASSERT_GE(lines.size(), 6u);
    // Each of the first two lines is framed by "*** " and " ***".
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(lines[i].compare(0, 4, "*** "), 0);
        EXPECT_EQ(lines[i].substr(lines[i].size() - 4), " ***");
    }
    EXPECT_NE(lines[0].find("Glimmerfall"), std::string::npos);
    EXPECT_NE(lines[1].find("Korvel"), std::string::npos);
    EXPECT_EQ(lines[2].rfind("[console] v1.33 log started ", 0), 0u);
    EXPECT_EQ(lines[3], "") << "ctime's own newline leaves an empty line";
    EXPECT_EQ(lines[4], "[test] 42 x");
    // A 400-character message is cut to 255 characters in the file.
    EXPECT_EQ(lines[5], std::string(255, 'z'));
    EXPECT_EQ(dir.read("console.txt"), text);
}

} // namespace
