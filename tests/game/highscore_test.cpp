// High-score tables: defaults, the check and the named entry with their tie rule, the
// page lines, and the level reached with the start stages and game types it opens.

#include "game/highscore.h"

#include "core/mem.h"
#include "game/gameinfo.h"
#include "game/menu.h"
#include "game/scorefile.h"
#include "platform/input.h"
#include "tests/game/game_folder.h"
#include "tests/support/log_capture.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace {

// A row's fields as text, for comparing rows and showing the difference.
std::string record_text(const HighScore &h)
{
    // The "%.3s" conversion prints at most three name characters, and name[3] is printed as a
    // number. A name without its terminator then shows as a difference.
    char text[160];
    snprintf(text, sizeof(text), "%g %d %d %d %d %d [%.3s] %d", h.peak_skill, h.score, h.play_ticks, h.levels, h.extra,
             h.date, h.name, h.name[3]);
    return text;
}

// Every test starts from the default tables in an empty folder. score_init runs after the globals
// it may read, and TearDown resets the tables and clears the pending row and game info.
class HighScores : public ::testing::Test {
protected:
    void SetUp() override
    {
        mem_init();
        g_game_type = 0.0f;
        g_two_player = 0;
        g_wrap_count = 0;
        g_level_number = 101;
        g_levels_completed = 0;
        g_start_stage = 1.0f;
        g_hidden_keys = 0;
        // The folder is empty here, so the tables are the defaults; the first test checks that
        // they are not saved.
        score_init();
        g_new_row = -1;
        g_score_gameinfo = nullptr;
        gi = GameInfo{};
    }
    void TearDown() override
    {
        g_hidden_keys = 0;
        score_tables_reset();   // the rows entered and the levels reached stay in the test
        g_new_row = -1;
        g_score_gameinfo = nullptr;
    }

    // A game over with score points, then the name typed.
    void enter(int32_t score, const char *name)
    {
        gi.score = score;
        score_check_new(&gi);
        snprintf(g_name_buffer, sizeof(g_name_buffer), "%s", name);
        score_insert(&first_row, &table);
    }

    GameFolder folder;
    LogCapture log;
    GameInfo gi{};
    // These are score_insert's outputs: the first row of the page view and the index of the table
    // the row went into.
    int first_row = -1;
    int table = -1;
};

TEST_F(HighScores, ZeroNeverEntersAndTheLastRowTakesAnEqualScore)
{
    // A score of 0 never gets a row, and no name entry is opened.
    gi.score = 0;
    score_check_new(&gi);
    EXPECT_EQ(g_new_row, -1);
    EXPECT_EQ(g_menu_choice, 0);
    EXPECT_EQ(log.count("[score] check 0 points: row -1"), 1);
    EXPECT_FALSE(folder.exists("score.cfg")) << "the defaults and a check alone are not saved";

    // 1000 equals the score in default row 19 and still takes it, pushing the old row out. Row 18
    // holds 2000. The view opens at row 10, the top of the lower page.
    gi.score = 1000;
    score_check_new(&gi);
    EXPECT_EQ(g_new_row, 19);
    EXPECT_EQ(g_menu_choice, MENU_CHOICE_NAME_ENTRY);
    EXPECT_EQ(log.count("[score] check 1000 points: row 19"), 1);
    gi.play_ticks = 4200;
    gi.peak_skill = 12.5f;
    gi.peak_step = 3;
    g_levels_completed = 4;
    snprintf(g_name_buffer, sizeof(g_name_buffer), "abc");
    time_t before = time(nullptr);
    score_insert(&first_row, &table);
    const HighScore &h = g_score_tables[0][19];
    // Every field comes from the game info, the completed levels and the clock at the time of
    // entry; peak_step goes into extra.
    EXPECT_STREQ(h.name, "abc") << "the old row 19 is gone";
    EXPECT_EQ(h.score, 1000);
    EXPECT_EQ(h.play_ticks, 4200);
    EXPECT_EQ(h.peak_skill, 12.5f);
    EXPECT_EQ(h.extra, 3);
    EXPECT_EQ(h.levels, 4);
    EXPECT_GE(h.date, (int32_t)before);
    EXPECT_LE(h.date, (int32_t)time(nullptr));
    EXPECT_EQ(g_score_tables[0][18].score, 2000);
    EXPECT_EQ(first_row, 10);
    EXPECT_EQ(table, 0);
    EXPECT_EQ(folder.read("score.cfg").size(), 9028u) << "an entry always saves";
}

TEST_F(HighScores, NewerOfTwoEqualScoresStandsFirst)
{
    // Game type 3 with two players writes to table 11, and the one-player table 3 is left alone.
    g_game_type = 3.0f;
    g_two_player = 1;
    enter(15000, "AAA");
    enter(15000, "BBB");
    // Of two equal scores the newer stands higher. BBB takes row 5 and AAA row 6, both above the
    // 15000 default that was already there (now row 7), and the last row becomes 3000.
    EXPECT_EQ(table, 11);
    EXPECT_STREQ(g_score_tables[11][5].name, "BBB");
    EXPECT_STREQ(g_score_tables[11][6].name, "AAA");
    EXPECT_STREQ(g_score_tables[11][7].name, "===");
    EXPECT_EQ(g_score_tables[11][7].score, 15000);
    EXPECT_EQ(g_score_tables[11][19].score, 3000);
    EXPECT_EQ(g_score_tables[3][5].score, 15000) << "the one-player table is untouched";
}

TEST_F(HighScores, RowFourteenOpensTheViewAtRowTen)
{
    // 6000 lands at row 14, which opens the view at row 10. A one-letter name is padded with
    // blanks to three characters and then terminated.
    enter(6000, "A");
    EXPECT_EQ(g_new_row, 14);
    EXPECT_EQ(first_row, 10);
    EXPECT_EQ(memcmp(g_score_tables[0][14].name, "A  ", 4), 0) << "a short name is padded";
}

TEST_F(HighScores, InsertWithoutARowIsRefused)
{
    // 500 is below row 19, so the row picked earlier no longer fits. Insert then changes no table,
    // logs one error, gives first row 0 and saves nothing.
    gi.score = 500;
    g_score_gameinfo = &gi;
    g_new_row = 19;   // as if the tables changed after the check
    snprintf(g_name_buffer, sizeof(g_name_buffer), "xyz");
    HighScoreTables before;
    memcpy(before, g_score_tables, sizeof(before));
    score_insert(&first_row, &table);
    EXPECT_EQ(memcmp(before, g_score_tables, sizeof(before)), 0);
    EXPECT_EQ(log.count_containing("*** [score]"), 1) << log.joined();
    EXPECT_EQ(first_row, 0);
    EXPECT_FALSE(folder.exists("score.cfg"));
}

TEST_F(HighScores, ZudTurnsOnTheDeveloperKeys)
{
    // Only the name "zud" sets bit 0 of the hidden keys; "zuc" leaves it clear.
    enter(30000, "zuc");
    EXPECT_EQ(g_hidden_keys & 1, 0);
    enter(30000, "zud");
    EXPECT_EQ(g_hidden_keys & 1, 1);
}

TEST_F(HighScores, LinesHaveTheirFieldWidths)
{
    HighScore &a = g_score_tables[0][0];
    a.score = 12345;
    a.play_ticks = 6000;
    a.levels = 5;
    memcpy(a.name, "ABC", 4);
    HighScore &b = g_score_tables[0][3];
    b.score = 250000;
    b.play_ticks = 12300;
    b.levels = 12;
    memcpy(b.name, "ABC", 4);
    g_new_row = 3;
    MenuItem items[SCORE_PAGE_ROWS] = {};
    score_format_table(items, 0, 0);
    // 6000 ticks shows as 1:00 and 12300 as 2:03, which is 100 ticks a second. The '>' at the
    // start marks g_new_row.
    EXPECT_STREQ(items[SCORES_ROW_FIRST_LINE].text, "  1> ABC    1:00      5     12345");
    EXPECT_STREQ(items[SCORES_ROW_FIRST_LINE + 3].text, "> 4> ABC    2:03     12    250000");

    char blank[SCORE_LINE_SIZE] = "untouched";
    // Before a check, with no game info, the blank line leaves the buffer alone.
    score_format_blank(blank);
    EXPECT_STREQ(blank, "untouched") << "nothing before a check";
    gi.play_ticks = 12300;
    gi.score = 250000;
    g_score_gameinfo = &gi;
    g_levels_completed = 12;
    score_format_blank(blank);
    // After the check the blank line shows the rank of the new row (row 3 shows as 4), with the
    // time, levels and score but no name.
    EXPECT_STREQ(blank, "  4>        2:03     12    250000");

    // Asking for first row 15 shows rows 11 to 20, because the view starts no lower than row 10.
    score_format_table(items, 15, 0);
    EXPECT_EQ(strncmp(items[SCORES_ROW_FIRST_LINE + 9].text, " 20>", 4), 0)
        << "the view stops at row 10: " << items[SCORES_ROW_FIRST_LINE + 9].text;
}

// A damaged "score.cfg": the rows and level words no game writes are dropped, the rest
// kept in their order, and each table is twenty rows best first again.
TEST_F(HighScores, DamagedRowsAreDroppedAndTheTableFilledBelow)
{
    HighScoreTables defaults;
    memcpy(defaults, g_score_tables, sizeof(defaults));
    HighScoreTables file;
    memcpy(file, defaults, sizeof(file));
    HighScore *t2 = file[2];
    for (int r = 0; r < SCORE_ROWS; r++) {
        // The scores 90000 − 3000·r fall from 90000 at row 0 to 33000 at row 19.
        t2[r].score = 90000 - 3000 * r;   // 90000 down to 33000, all above the defaults
        t2[r].play_ticks = 6000 + r;
        t2[r].levels = r;
        snprintf(t2[r].name, sizeof(t2[r].name), "P%02d", r);
    }
    // Seven rows of table 2 are broken: 1, 4, 6, 9, 12, 15 and 17. Row 15 fails only on order,
    // because 95000 is above every row before it.
    t2[1].score = -5;
    t2[4].play_ticks = -100;
    t2[6].levels = 10000;              // wider than the page's column
    t2[9].name[1] = '\x7f';            // no glyph
    memcpy(t2[12].name, "\0AB", 4);   // no first letter
    t2[15].score = 95000;              // above every row before it
    memcpy(t2[17].name, "Q R", 4);     // a blank is never typed, only padded after the name
    for (HighScore &h : file[8]) {
        memcpy(h.name, "\x01\x02\x03", 4);
    }
    file[5][0].score = 1000000000;     // ten digits
    // The level words -1, 90, 99 and 1000 are read back as 0, while 100, 5, 89 and 0 are kept.
    int32_t words[SCORE_TABLES] = {100, 5, -1, 90, 89, 0, 99, 1000};
    ASSERT_EQ(score_save(&file[0][0], SCORE_RECORDS, words, SCORE_TABLES), 1);
    log.clear();
    score_init();

    const int kept[] = {0, 2, 3, 5, 7, 8, 10, 11, 13, 14, 16, 18, 19};
    int r = 0;
    for (int k : kept) {
        // The 13 kept rows come back in their file order, and the defaults then fill rows 13 to 19
        // from 20000 down.
        EXPECT_EQ(record_text(g_score_tables[2][r]), record_text(t2[k])) << "row " << r;
        r++;
    }
    // Then the table's defaults, all below the kept rows here.
    for (int d = 0; r < SCORE_ROWS; r++, d++) {
        EXPECT_EQ(g_score_tables[2][r].score, 20000 - 1000 * d) << "row " << r;
        EXPECT_STREQ(g_score_tables[2][r].name, "---") << "row " << r;
        EXPECT_EQ(g_score_tables[2][r].peak_skill, 60.0f) << "row " << r;
    }
    EXPECT_EQ(memcmp(g_score_tables[5], defaults[5], sizeof(defaults[5])), 0)
        << "the default the dropped row had pushed out comes back: " << record_text(g_score_tables[5][0]);
    EXPECT_EQ(memcmp(g_score_tables[8], defaults[8], sizeof(defaults[8])), 0) << "no row left: the defaults";
    EXPECT_EQ(memcmp(g_score_tables[0], file[0], sizeof(file[0])), 0) << "whole tables are untouched";
    const int32_t reached[SCORE_TABLES] = {100, 5, 0, 0, 89, 0, 0, 0};
    for (int k = 0; k < SCORE_TABLES; k++) {
        EXPECT_EQ(g_level_reached[k], reached[k]) << "table " << k;
    }
    // One line for each damaged table and one for the level words, not one per row.
    EXPECT_EQ(log.errors(), 4) << log.joined();
    EXPECT_EQ(log.count_containing("*** [score] table 2: 7 of 20 rows dropped"), 1) << log.joined();
    EXPECT_EQ(log.count_containing("*** [score] table 8: 20 of 20 rows dropped"), 1) << log.joined();

    // The entry rule finds its row in the table as it was kept.
    g_game_type = 2.0f;
    // The kept row 11 is the old row 18 at 36000, and row 12 is the old row 19 at 33000. So 34000
    // enters at row 12 and pushes 33000 to row 13.
    enter(34000, "NEW");
    EXPECT_EQ(g_new_row, 12);
    EXPECT_STREQ(g_score_tables[2][12].name, "NEW");
    EXPECT_EQ(g_score_tables[2][13].score, 33000);
}

TEST_F(HighScores, LevelReachedOpensStagesAndTypes)
{
    g_level_reached[0] = 100;
    g_level_reached[1] = 1;
    // These are the values from the one-player half of g_level_reached: table 0 at 100 and table 1
    // at 1 give a count of 1 and a stage of 9. The two-player half, which is still empty, gives 0
    // and 1.
    EXPECT_EQ(level_reached_count(), 1);
    EXPECT_EQ(level_reached_get(), 9);
    g_two_player = 1;
    EXPECT_EQ(level_reached_count(), 0) << "the two-player half is its own";
    EXPECT_EQ(level_reached_get(), 1);

    g_two_player = 0;
    g_level_reached[0] = 25;
    g_start_stage = 5.0f;   // left from a table that had reached further
    // level_reached_get also clamps g_start_stage. With table 0 at 25, a stage of 5 left from
    // before becomes 3, and with 0 it becomes 1.
    EXPECT_EQ(level_reached_get(), 3);
    EXPECT_EQ(g_start_stage, 3.0f);
    g_level_reached[0] = 0;
    EXPECT_EQ(level_reached_get(), 1);
    EXPECT_EQ(g_start_stage, 1.0f);
}

TEST_F(HighScores, WrapOpensTheTablesUpToTheWrapCount)
{
    g_wrap_count = 2;
    g_level_number = 101;
    // At wrap count 2, tables 0 and 1 are opened in full at 100, and table 2 gets the current
    // level: 101 gives 1, and later 107 gives 7.
    level_reached_update(0);
    EXPECT_EQ(g_level_reached[0], 100);
    EXPECT_EQ(g_level_reached[1], 100);
    EXPECT_EQ(g_level_reached[2], 1);
    EXPECT_EQ(g_level_reached[3], 0);
    EXPECT_EQ(g_level_reached[8], 0);
    ASSERT_TRUE(folder.exists("score.cfg")) << "a change saves";

    g_level_number = 107;
    level_reached_update(0);
    EXPECT_EQ(g_level_reached[2], 7);
    EXPECT_EQ(g_level_reached[0], 100);

    std::remove(folder.file("score.cfg").c_str());
    // Without a rise nothing is saved; argument 1 saves anyway.
    level_reached_update(0);
    EXPECT_FALSE(folder.exists("score.cfg")) << "nothing rose, nothing saved";
    level_reached_update(1);
    EXPECT_TRUE(folder.exists("score.cfg")) << "force saves";
}

} // namespace
