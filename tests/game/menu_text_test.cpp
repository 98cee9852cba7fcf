// The language texts: the shipped files of every language, and the loader and parser on
// small files in a temporary menu folder (fallbacks, limits, cuts, malformed sections).

#include "game/menu.h"
#include "game/menu_local.h"

#include "core/file.h"
#include "core/mem.h"
#include "game/lifecycle.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Row count of each menu page, indexed by page number; the file's first MENU_PAGE_COUNT sections
// must have these sizes and menu_page must report them.
const int PAGE_ROWS[MENU_PAGE_COUNT] = {
    MAIN_ROWS,   SETTINGS_ROWS, VIDEO_ROWS, SOUND_ROWS, PAUSE_ROWS, SCORES_ROWS,   NAME_ROWS,
    LAUNCH_ROWS, CONTROLS_ROWS, TYPE_ROWS,  STAGE_ROWS, SHIPS_ROWS, FINISHED_ROWS, LOOP_ROWS,
};
// Slots some page, the HUD or the controls page reads; 3, 4, 22 and 23 stand empty.
const std::vector<int> USED_SLOTS = [] {
    // Slot numbers run 0 to 56, matching the 57 entries the slot section holds, so 53 slots are
    // checked.
    std::vector<int> used;
    for (int i = 0; i <= 56; i++) {
        if (i != 3 && i != 4 && i != 22 && i != 23) {
            used.push_back(i);
        }
    }
    return used;
}();

// Copies the row's text buffer up to its first NUL byte.
std::string row(const MenuItem *items, int r)
{
    return items[r].text;
}

std::string page_row(int page, int r)
{
    int count = 0;
    MenuItem *items = menu_page(page, &count);
    // A row past the page's count gives "<no row>", so a page that is too short fails the string
    // comparison instead of reading past its items.
    return r < count ? row(items, r) : std::string("<no row>");
}

// Loads the shipped language files from the source tree before each test, starting at language 0.
// After each test it frees them, restores g_menu_dir and requires the memory pool to be back at
// zero.
class MenuTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        mem_init();
        saved_menu_dir = g_menu_dir;
        // The trailing slash matters because file names are appended directly to g_menu_dir, as in
        // read_file(g_menu_dir + "menu_en.txt").
        snprintf(g_menu_dir, FILE_DIR_SIZE, "%s/data/menu/", relative_path(GLIMMERFALL_SOURCE_DIR).c_str());
        g_language_num = 0.0f;
        menu_init_languages();
    }
    void TearDown() override
    {
        menu_free_languages();
        g_language_num = 0.0f;
        snprintf(g_menu_dir, FILE_DIR_SIZE, "%s", saved_menu_dir.c_str());
        // A non-zero count here means loading or parsing left a pool block that
        // menu_free_languages did not return.
        EXPECT_EQ(mem_usage, 0u);
    }
    std::string saved_menu_dir;
    // g_language_num is a float; menu_parse_text rebuilds the page rows, slot texts and label
    // columns for that language.
    void select_language(int i)
    {
        g_language_num = (float)i;
        menu_parse_text();
    }
};

// A section's rows as the file lists them, counted apart from the game's parser.
std::vector<int> section_sizes(const std::string &text)
{
    std::vector<int> sizes;
    // Skips two lines, the depth line and the comment line, so that at points at the first
    // section's count line.
    size_t at = text.find('\n', text.find('\n') + 1) + 1;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        int n = std::stoi(text.substr(at, end - at));
        sizes.push_back(n);
        // Steps over n + 1 newlines: n rows plus the "--" line. For "2\n[0]a\n[1]b\n--\n", end
        // moves from the count line's newline to the newline after "--". The loop expects every
        // section, including the last, to end in a newline.
        for (int i = 0; i <= n; i++) {
            end = text.find('\n', end + 1);
        }
        at = end + 1;
    }
    return sizes;
}

TEST_F(MenuTexts, EveryShippedLanguageFillsEveryUsedRowAndSlot)
{
    ASSERT_EQ(g_language_count, 3);
    for (const char *code : {"en", "de", "fr"}) {
        std::string text = read_file(std::string(g_menu_dir) + "menu_" + code + ".txt");
        std::vector<int> sizes = section_sizes(text);
        // The 19 sections are the pages, four empty sections (14 to 17), and the slot section with
        // 57 entries.
        ASSERT_EQ(sizes.size(), 19u) << code;
        for (int p = 0; p < MENU_PAGE_COUNT; p++) {
            EXPECT_EQ(sizes[p], PAGE_ROWS[p]) << code << " section " << p;
        }
        for (int s = 14; s < 18; s++) {
            EXPECT_EQ(sizes[s], 0) << code << " section " << s;
        }
        EXPECT_EQ(sizes[18], 57) << code;
    }
    // Checks through the parser as well. "xxxx" is the placeholder a row or slot keeps when no
    // text was loaded for it.
    for (int lang = 0; lang < 3; lang++) {
        select_language(lang);
        for (int p = 0; p < MENU_PAGE_COUNT; p++) {
            int count = 0;
            MenuItem *items = menu_page(p, &count);
            ASSERT_EQ(count, PAGE_ROWS[p]);
            for (int r = 0; r < count; r++) {
                EXPECT_FALSE(row(items, r).empty()) << "language " << lang << " page " << p << " row " << r;
                EXPECT_EQ(row(items, r).find("xxxx"), std::string::npos) << lang << " " << p << " " << r;
            }
        }
        for (int slot : USED_SLOTS) {
            std::string t = menu_text(slot);
            // A single space is rejected too, so a slot must hold real text.
            EXPECT_TRUE(!t.empty() && t != "xxxx" && t != " ") << "language " << lang << " slot " << slot;
        }
        EXPECT_EQ(std::string(menu_text(LANG_TEXT_BONUS)), "Bonus") << "the end-of-loop line and the score mark";
        EXPECT_STRNE(g_key_names[97], "xxxx") << "the English key names serve every language";
    }
}

TEST_F(MenuTexts, LabelColumnsAgreeWithinEachSection)
{
    for (int lang = 0; lang < 3; lang++) {
        select_language(lang);
        // For the video, sound and key pages, every row with a colon must have ": " at its last
        // colon, and the colon index plus 2 must equal the page's label column. For "Depth: ", the
        // colon is at 5, so the column is 7.
        const struct {
            int page;
            int column;
        } sections[] = {{MENU_PAGE_VIDEO, g_label_columns[MENU_COLUMN_VIDEO]},
                        {MENU_PAGE_SOUND, g_label_columns[MENU_COLUMN_SOUND]},
                        {MENU_PAGE_CONTROLS, g_label_columns[MENU_COLUMN_KEYS]}};
        for (const auto &s : sections) {
            int count = 0;
            MenuItem *items = menu_page(s.page, &count);
            int labelled = 0;
            for (int r = 0; r < count; r++) {
                std::string t = row(items, r);
                size_t colon = t.rfind(':');
                if (colon == std::string::npos) {
                    continue;
                }
                labelled++;
                EXPECT_EQ((int)colon + 2, s.column) << "language " << lang << " page " << s.page << " row " << r;
                EXPECT_EQ(t.substr(colon, 2), ": ") << lang << " " << s.page << " " << r;
            }
            // Requires at least two labelled rows, so that the column check cannot pass on a page
            // with no labels.
            EXPECT_GE(labelled, 2) << lang << " " << s.page;
        }
        // The device rows share the key page's value column.
        EXPECT_EQ(g_label_columns[MENU_COLUMN_DEVICE], g_label_columns[MENU_COLUMN_KEYS]) << lang;
        EXPECT_EQ(page_row(MENU_PAGE_CONTROLS, CONTROLS_ROW_SENSITIVITY).find(':'), std::string::npos)
            << "rewritten whole";
        // The dead-zone and mouse-speed rows put their values in the key column too.
        for (int slot : {LANG_TEXT_DEADZONE, LANG_TEXT_MOUSE_SPEED}) {
            // These slot texts are exactly as long as the key column, so the value written after
            // them starts where the other rows' values start.
            std::string t = menu_text(slot);
            EXPECT_EQ((int)t.size(), g_label_columns[MENU_COLUMN_KEYS]) << lang << " slot " << slot;
        }
    }
}

TEST_F(MenuTexts, EnglishWordsAndTheOtherLanguagesNames)
{
    select_language(0);
    const char *main_rows[] = {"One player", "Two players", "High scores", "Online scores",
                               "Settings",   "Help v1.33",  "Quit"};
    // Relies on the main rows from MAIN_ROW_ONE_PLAYER to MAIN_ROW_QUIT being numbered
    // consecutively.
    for (int r = MAIN_ROW_ONE_PLAYER; r <= MAIN_ROW_QUIT; r++) {
        EXPECT_EQ(page_row(MENU_PAGE_MAIN, r), main_rows[r - MAIN_ROW_ONE_PLAYER]);
    }
    EXPECT_EQ(page_row(MENU_PAGE_SETTINGS, SETTINGS_ROW_LANGUAGE), "Language: English");
    EXPECT_EQ(page_row(MENU_PAGE_PAUSE, PAUSE_ROW_RESUME), "Resume");
    EXPECT_EQ(page_row(MENU_PAGE_PAUSE, PAUSE_ROW_ABANDON), "Abandon game");
    EXPECT_EQ(page_row(MENU_PAGE_SCORES, SCORES_ROW_TITLE), "High scores v1.33");
    // The name-entry page reuses the score page's column header text.
    EXPECT_EQ(page_row(MENU_PAGE_NAME, NAME_ROW_HEADER), page_row(MENU_PAGE_SCORES, SCORES_ROW_HEADER));
    EXPECT_EQ(page_row(MENU_PAGE_STAGE, STAGE_ROW_SCALE), "1 10 20 30 40 50 60 70 80");
    select_language(1);
    EXPECT_EQ(page_row(MENU_PAGE_SETTINGS, SETTINGS_ROW_LANGUAGE), "Sprache: Deutsch");
    select_language(2);
    // The literal is split so the hex escape ends after e7. In "\xe7ais", the "a" is a hex digit
    // and would become part of the escape.
    EXPECT_EQ(page_row(MENU_PAGE_SETTINGS, SETTINGS_ROW_LANGUAGE), "Langue : Fran\xe7" "ais")
        << "one Latin-1 byte for the c cedilla";
}

// ---- the loader on small files ----

// A menu file: the depth line, a comment, then the given sections and the text slots.
std::string menu_file(const std::vector<std::vector<std::string>> &sections, const std::vector<std::string> &slots)
{
    // Rows are written as "[r]text" and each block ends in "--", like the shipped files. In row
    // text, '#' reads back as a space: slot "Bonus#English" yields "Bonus English".
    std::string t = "[0]\ncomment\n";
    auto block = [&t](const std::vector<std::string> &rows) {
        t += std::to_string(rows.size()) + "\n";
        for (size_t r = 0; r < rows.size(); r++) {
            t += "[" + std::to_string(r) + "]" + rows[r] + "\n";
        }
        t += "--\n";
    };
    for (const auto &s : sections) {
        block(s);
    }
    // Pads with empty sections up to 18, so the slots always land in the 19th section whatever
    // number of pages is given.
    for (size_t s = sections.size(); s < 18; s++) {
        block({});
    }
    block(slots);
    return t;
}

std::string main_page(const std::string &word)
{
    // The given word lands in the main page's one-player row and after "Bonus" in slot 0. Slot 1
    // is "one".
    return menu_file({{"T", word, "b", "c", "d", "e", "f", "g"}}, {"Bonus#" + word, "one"});
}

class MenuLoader : public ::testing::Test {
protected:
    TempDir dir{true};

    void SetUp() override
    {
        mem_init();
        // The relative paths only line up if the temporary folder is the working directory: files
        // go to dir/menu, and the loader reads "../menu/" from dir/run.
        std::filesystem::create_directories("run");
        ASSERT_EQ(chdir("run"), 0);
        snprintf(g_menu_dir, FILE_DIR_SIZE, "../menu/");
        g_language_num = 0.0f;
        write("menu_en.txt", main_page("English"));
        // English key names "a" and "b"; an empty key file drops languages, as tested below.
        write("keys_en.txt", "a\nb\n");
    }
    void TearDown() override
    {
        menu_free_languages();
        menu_parse_text();   // leaves every slot "xxxx" for the next test
        g_language_num = 0.0f;
        EXPECT_EQ(chdir(".."), 0);
        EXPECT_EQ(mem_usage, 0u);
    }
    void write(const std::string &name, const std::string &bytes) { dir.write("menu/" + name, bytes); }
    void remove(const std::string &name) { std::filesystem::remove(dir.file("menu/" + name)); }
    // Each call reads languages.txt and the language files anew, so a test can rewrite files and
    // load again.
    void load()
    {
        menu_init_languages();
        menu_parse_text();
    }
};

TEST_F(MenuLoader, TheListDecidesHowManyLanguagesLoad)
{
    write("menu_de.txt", main_page("Deutsch"));
    write("menu_fr.txt", main_page("Francais"));
    // Each code in the list must be followed by '#'.
    write("languages.txt", "en#de#fr#\n");
    LogCapture log;
    load();
    EXPECT_EQ(g_language_count, 3);
    EXPECT_EQ(log.count("9 10 en#de#fr#"), 1);
    EXPECT_EQ(log.count("[menu] init ../menu/menu_de.txt"), 1);
    EXPECT_EQ(log.count("[menu] init ../menu/keys_de.txt"), 1);

    write("languages.txt", "en#de\n");
    load();
    // Only "en" is ended by a '#', so "de" is dropped.
    EXPECT_EQ(g_language_count, 1) << "a last code without '#' behind it is not loaded";

    // With no list at all, English alone is loaded.
    remove("languages.txt");
    load();
    EXPECT_EQ(g_language_count, 1);
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_ONE_PLAYER), "English");
}

TEST_F(MenuLoader, MissingFilesFallBackToEnglishOrLeaveTheLanguageOut)
{
    write("languages.txt", "en#de#\n");
    load();
    ASSERT_EQ(g_language_count, 2);
    // de stays in the list with no menu_de.txt and shows the English words.
    g_language_num = 1.0f;
    menu_parse_text();
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_ONE_PLAYER), "English") << "no menu_de.txt: English words under de";

    // An emptied menu_de.txt also gives English words under de, and the log says why.
    write("menu_de.txt", "");
    LogCapture log;
    load();
    ASSERT_EQ(g_language_count, 2);
    menu_parse_text();
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_ONE_PLAYER), "English");
    EXPECT_EQ(log.count("*** [file] '../menu/menu_de.txt' is empty"), 1) << log.joined();
    // The missing keys_de.txt is logged once, but the only error counted is the empty menu_de.txt.
    EXPECT_EQ(log.count_containing("keys_de.txt"), 1) << "a missing file of a language is no damage";
    EXPECT_EQ(log.errors(), 1);

    // An emptied key-name file leaves both languages out, and the log says which file.
    write("keys_en.txt", "");
    log.clear();
    load();
    EXPECT_EQ(g_language_count, 0);
    // Logged twice because both en and de use the English key names, and each language fails on
    // them.
    EXPECT_EQ(log.count("*** [file] '../menu/keys_en.txt' is empty"), 2) << log.joined();
    EXPECT_EQ(menu_get_language_text(nullptr), nullptr);
    EXPECT_EQ(menu_get_language_keys(nullptr), nullptr);
    // With no language loaded, every slot and key name keeps the placeholder.
    for (int slot = 0; slot < MENU_TEXT_SLOTS; slot++) {
        ASSERT_STREQ(menu_text(slot), "xxxx") << slot;
    }
    EXPECT_STREQ(g_key_names[0], "xxxx");
    // With a language count of zero, the choice is left as it is rather than wrapped.
    g_language_num = -3.0f;
    menu_parse_text();
    EXPECT_EQ(g_language_num, -3.0f) << "nothing to wrap over";
}

TEST_F(MenuLoader, SlotsOutsideTheTableGiveSlotZeroAndTheChoiceWraps)
{
    write("menu_de.txt", main_page("Deutsch"));
    write("menu_fr.txt", main_page("Francais"));
    write("languages.txt", "en#de#fr#\n");
    load();
    // A slot out of range, above or below, gives slot 0's text.
    EXPECT_STREQ(menu_text(100), "Bonus English");
    EXPECT_STREQ(menu_text(-5), "Bonus English");
    EXPECT_STREQ(menu_text(1), "one");

    // The choice wraps at both ends over three languages: -1 becomes 2 (the last) and 3 becomes 0.
    g_language_num = -1.0f;
    menu_parse_text();
    EXPECT_EQ(g_language_num, 2.0f);
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_ONE_PLAYER), "Francais");
    g_language_num = 3.0f;
    menu_parse_text();
    EXPECT_EQ(g_language_num, 0.0f);
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_ONE_PLAYER), "English");
}

TEST_F(MenuLoader, ALongSectionLeavesTheNextPageAlone)
{
    // Ten rows against the main page's eight. Rows beyond the page are dropped, and the next block
    // is still read as the settings page.
    std::vector<std::string> long_main = {"T", "one", "b", "c", "d", "e", "f", "g", "spill1", "spill2"};
    write("menu_en.txt", menu_file({long_main, {"Settings", "Lang"}}, {"Bonus"}));
    load();
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_QUIT), "g");
    EXPECT_EQ(page_row(MENU_PAGE_SETTINGS, SETTINGS_ROW_TITLE), "Settings");
    EXPECT_EQ(page_row(MENU_PAGE_SETTINGS, SETTINGS_ROW_LANGUAGE), "Lang");
}

TEST_F(MenuLoader, LongWordsAndFarColumnsAreCutAtTheirBuffers)
{
    // 400 bytes overflow every text buffer. Rows and slots keep 127 characters, and the version
    // that the help row would get appended is lost.
    std::string huge(400, 'w');
    // The colon sits at index 124, so the label column is 124 + 2 = 126.
    std::string far_label = std::string(124, 'v') + ":#";   // column 126
    std::vector<std::string> video = {"Video", "Depth:#", far_label};
    std::vector<std::string> main = {"T", "a", "b", "c", "d", "e", huge, "g"};
    write("menu_en.txt", menu_file({main, {"S"}, video}, {huge}));
    // A 40-character key name does not fit its slot, so that slot keeps the placeholder, while
    // "short" is kept.
    write("keys_en.txt", std::string(40, 'k') + "\nshort\n" + huge + "\n");
    load();
    EXPECT_EQ(page_row(MENU_PAGE_MAIN, MAIN_ROW_HELP), std::string(127, 'w')) << "the version does not fit behind it";
    EXPECT_EQ(std::string(menu_text(0)), std::string(127, 'w'));
    EXPECT_STREQ(g_key_names[0], "xxxx") << "a name too long for its slot leaves it";
    EXPECT_STREQ(g_key_names[1], "short");
    EXPECT_STREQ(g_key_names[2], "xxxx");
    ASSERT_EQ(g_label_columns[MENU_COLUMN_VIDEO], 126) << "the last labelled line wins";

    // The values follow at that column: a short row is padded up to it, and what does not
    // fit in the row is cut.
    g_menu_page = MENU_PAGE_VIDEO;
    g_menu_item = VIDEO_ROW_RESOLUTION;
    menu_control();
    EXPECT_EQ(page_row(MENU_PAGE_VIDEO, VIDEO_ROW_RESOLUTION), "Depth:" + std::string(120, ' ') + "6")
        << "640x480, cut";
    for (int r = VIDEO_ROW_RESOLUTION; r <= VIDEO_ROW_CROSSHAIR; r++) {
        EXPECT_EQ(page_row(MENU_PAGE_VIDEO, r).size(), 127u) << r;
    }
    // Moves the menu off the video page that this test selected.
    menu_start(MENU_START_MAIN);
}

TEST_F(MenuLoader, MoreThanSixtyFourLanguagesStopAtTheLimit)
{
    std::string list;
    // Seventy copies of "en"; repeated codes are not rejected, and loading stops at MAX_LANGUAGES
    // with a single log line.
    for (int i = 0; i < 70; i++) {
        list += "en#";
    }
    write("languages.txt", list + "\n");
    LogCapture log;
    load();
    EXPECT_EQ(g_language_count, MAX_LANGUAGES);
    EXPECT_EQ(log.count("*** [menu] MAX_LANGUAGES reached. Increase #define value. :)"), 1);
}

} // namespace
