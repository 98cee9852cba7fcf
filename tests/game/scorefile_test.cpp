// "score.cfg" and its extract: the pad, the layout byte by byte, the round trip, plain
// files, and files that are short, random or cannot be written.

#include "game/scorefile.h"

#include "core/mem.h"
#include "game/gameinfo.h"
#include "game/highscore.h"
#include "game/menu.h"
#include "script/script_store.h"
#include "tests/game/game_folder.h"
#include "tests/support/log_capture.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// The pad's first bytes and byte 63, worked out apart from the game from the key
// schedule over "quartzlanternfigs".
constexpr uint8_t PAD_0_TO_3[4] = {0x48, 0x9D, 0x4A, 0xBF};
constexpr uint8_t PAD_63 = 0xC6;

// Appends v little-endian: 0x01020304 gives the bytes 04 03 02 01.
void put_word(std::string &out, uint32_t v)
{
    for (int i = 0; i < 4; i++) {
        out += (char)(uint8_t)(v >> (8 * i));
    }
}

// The 28 bytes of one record as the file lays them out.
std::string record_bytes(const HighScore &h)
{
    std::string out;
    uint32_t bits;
    // The float's bit pattern is copied through memcpy and written as a word, so the comparison is
    // bitwise.
    memcpy(&bits, &h.peak_skill, 4);
    put_word(out, bits);
    for (int32_t v : {h.score, h.play_ticks, h.levels, h.extra, h.date}) {
        put_word(out, (uint32_t)v);
    }
    // The name field is 4 bytes, for example "a00" plus its terminating NUL. The record is 4 + 5 ×
    // 4 + 4 = 28 bytes.
    out.append(h.name, 4);
    return out;
}

uint32_t word_at(const std::string &s, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--) {
        // Reads the 4 bytes at at as a little-endian word, the inverse of put_word.
        v = v << 8 | (uint8_t)s[at + i];
    }
    return v;
}

class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        mem_init();
        g_game_type = 0.0f;
        g_two_player = 0;
        // Every field of every record differs, so a misplaced byte shows.
        for (int i = 0; i < SCORE_RECORDS; i++) {
            HighScore &h = records[i];
            h.peak_skill = 0.5f + (float)i;
            h.score = 1000000 - 977 * i;
            h.play_ticks = 12345 + i;
            h.levels = i % 37;
            h.extra = i * 3;
            h.date = 1700000000 + i;
            // The name cycles a to z for the letter and 00 to 99 for the number, always three
            // characters plus a NUL.
            snprintf(h.name, sizeof(h.name), "%c%02d", 'a' + i % 26, i % 100);
        }
        // Level words a game writes: levels 1..89 of the loop, 100 once it was completed.
        for (int k = 0; k < SCORE_TABLES; k++) {
            words[k] = k == 5 ? 100 : 1 + 5 * k;
        }
    }
    void TearDown() override
    {
        EXPECT_EQ(mem_usage, 0u) << "a pool block was left behind";
        score_tables_reset();   // no loaded file's tables stay behind for later tests
    }

    // Layout: a flag word (0 plain, 1 scrambled), all records, then one level word per table. The
    // sizes checked below give 4 + 320 × 28 + 16 × 4 = 9028 bytes.
    std::string plain_file(uint32_t flag) const
    {
        std::string out;
        put_word(out, flag);
        for (const HighScore &h : records) {
            out += record_bytes(h);
        }
        for (int32_t w : words) {
            put_word(out, (uint32_t)w);
        }
        return out;
    }
    void expect_loaded(const HighScore *got, const int32_t *got_words) const
    {
        for (int i = 0; i < SCORE_RECORDS; i++) {
            // Records are compared as their 28 file bytes, so float bits and name bytes must match
            // exactly.
            ASSERT_EQ(record_bytes(got[i]), record_bytes(records[i])) << "record " << i;
        }
        for (int k = 0; k < SCORE_TABLES; k++) {
            EXPECT_EQ(got_words[k], words[k]) << "word " << k;
        }
    }

    int lines_starting(const std::string &start) const
    {
        int n = 0;
        for (const std::string &line : log.lines()) {
            // rfind(start, 0) only matches at position 0, so this counts lines that begin with
            // start.
            n += line.rfind(start, 0) == 0;
        }
        return n;
    }

    GameFolder folder;
    LogCapture log;
    HighScore records[SCORE_RECORDS] = {};
    int32_t words[SCORE_TABLES] = {};
};

TEST_F(ScoreFile, PadIsTheKeySchedule)
{
    uint8_t pad[SCORE_PAD_SIZE];
    score_pad(pad);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(pad[i], PAD_0_TO_3[i]) << i;
    }
    EXPECT_EQ(pad[63], PAD_63);
}

TEST_F(ScoreFile, SaveWritesScrambledFieldsAndLoadsBackWhole)
{
    ASSERT_EQ(score_save(records, SCORE_RECORDS, words, SCORE_TABLES), 1);
    std::string file = folder.read("score.cfg");
    std::string plain = plain_file(1);
    ASSERT_EQ(file.size(), 9028u);
    // The flag word is stored unscrambled.
    EXPECT_EQ(file.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    // Payload byte k is plain byte k XOR pad[k mod 256], one count through the words.
    EXPECT_EQ((uint8_t)file[4 + 0], (uint8_t)(plain[4 + 0] ^ PAD_0_TO_3[0]));
    // 8960 = 35 × 256, so payload byte 8960 uses pad[0] again. 9023 mod 256 = 63, so the last byte
    // uses pad[63].
    EXPECT_EQ((uint8_t)file[4 + 8960], (uint8_t)(plain[4 + 8960] ^ PAD_0_TO_3[0]));
    EXPECT_EQ((uint8_t)file[4 + 9023], (uint8_t)(plain[4 + 9023] ^ PAD_63));
    // The save goes through score.cfg.tmp, as the failed-save test shows, and must not leave it
    // behind.
    EXPECT_FALSE(folder.exists("score.cfg.tmp"));

    HighScore back[SCORE_RECORDS] = {};
    int32_t back_words[SCORE_TABLES] = {};
    ASSERT_EQ(score_load(back, SCORE_RECORDS, back_words, SCORE_TABLES), 1);
    expect_loaded(back, back_words);
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(ScoreFile, ExtractHoldsTheTopThreeRowsOfEveryTable)
{
    ASSERT_EQ(score_save(records, SCORE_RECORDS, words, SCORE_TABLES), 1);
    std::string extract = folder.read_up("scorestosend.txt");
    // 1348 = 4 + 16 tables × 3 rows × 28 bytes.
    ASSERT_EQ(extract.size(), 1348u);
    EXPECT_EQ(word_at(extract, 0), 1u);
    uint8_t pad[SCORE_PAD_SIZE];
    score_pad(pad);
    for (size_t k = 4; k < extract.size(); k++) {
        // The pad index restarts at 0 with the first byte after the flag word.
        extract[k] = (char)(extract[k] ^ pad[(k - 4) % 256]);
    }
    for (int k = 0; k < SCORE_TABLES; k++) {
        for (int j = 0; j < 3; j++) {
            // Table k's row j is records[SCORE_ROWS * k + j], so records are stored table by
            // table.
            EXPECT_EQ(extract.substr(4 + 84 * k + 28 * j, 28), record_bytes(records[SCORE_ROWS * k + j]))
                << "table " << k << " row " << j;
        }
    }
}

TEST_F(ScoreFile, PlainFileIsReadThenRewrittenScrambled)
{
    // A flag of 0 marks an unscrambled file. It loads as is, then is rewritten scrambled with flag
    // 1, and the extract is written too.
    std::string plain = plain_file(0);
    folder.write("score.cfg", plain);
    HighScore got[SCORE_RECORDS] = {};
    int32_t got_words[SCORE_TABLES] = {};
    ASSERT_EQ(score_load(got, SCORE_RECORDS, got_words, SCORE_TABLES), 1);
    expect_loaded(got, got_words);

    std::string rewritten = folder.read("score.cfg");
    ASSERT_EQ(rewritten.size(), 9028u);
    EXPECT_EQ(word_at(rewritten, 0), 1u);
    EXPECT_NE(rewritten.substr(4), plain.substr(4)) << "the payload is scrambled";
    EXPECT_EQ(folder.read_up("scorestosend.txt").size(), 1348u);
    HighScore again[SCORE_RECORDS] = {};
    int32_t again_words[SCORE_TABLES] = {};
    ASSERT_EQ(score_load(again, SCORE_RECORDS, again_words, SCORE_TABLES), 1);
    expect_loaded(again, again_words);
}

TEST_F(ScoreFile, ShortFilesAreRefusedAndKeptAside)
{
    std::string whole = plain_file(1);
    // 4 bytes hold only the flag word; 9027 is one byte short. Each size gives exactly one score
    // error, keeps the defaults, and moves the file to score.cfg.bad unchanged.
    for (size_t size : {size_t(4), size_t(9027)}) {
        log.clear();
        folder.write("score.cfg", whole.substr(0, size));
        score_init();
        EXPECT_EQ(lines_starting("*** [score]"), 1) << size << log.joined();
        EXPECT_EQ(g_score_tables[11][0].score, 20000) << "defaults stay";
        EXPECT_STREQ(g_score_tables[0][19].name, "---");
        EXPECT_EQ(folder.read("score.cfg.bad"), whole.substr(0, size));
        EXPECT_FALSE(folder.exists("score.cfg"));
    }
    // An empty file is no file: quietly the defaults.
    log.clear();
    folder.write("score.cfg", "");
    HighScore got[SCORE_RECORDS] = {};
    // An empty file loads nothing (0) and logs no error.
    EXPECT_EQ(score_load(got, SCORE_RECORDS, words, SCORE_TABLES), 0);
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(ScoreFile, FileWithNoRecordAGameWritesIsRefusedAndKeptAside)
{
    for (HighScore &h : records) {
        h.score = -h.score;   // a game never scores below 0
    }
    // A valid level word alone does not save the file: with every record invalid, the whole file
    // is refused and g_level_reached[0] stays 0.
    words[0] = 100;
    folder.write("score.cfg", plain_file(1));
    std::string bytes = folder.read("score.cfg");
    score_init();
    EXPECT_EQ(lines_starting("*** [score] score.cfg holds no entry a game writes"), 1) << log.joined();
    EXPECT_EQ(folder.read("score.cfg.bad"), bytes);
    EXPECT_FALSE(folder.exists("score.cfg"));
    EXPECT_EQ(g_score_tables[11][0].score, 20000) << "defaults stay";
    EXPECT_STREQ(g_score_tables[3][19].name, "---");
    EXPECT_EQ(g_level_reached[0], 0) << "the file is refused whole";
}

// A table line as the page's columns lay it out: rank, name, minutes:seconds, levels and
// score each inside its column and unsigned, the name of characters the font draws.
void expect_entry_line(const char *line)
{
    // One character class per column. Characters outside R, N, M, S, L and P (spaces, '>', ':')
    // must appear literally, so each line is exactly 33 characters.
    const std::string columns = "RRR> NNN  MMM:SS   LLLL PPPPPPPPP";
    const std::string s(line);
    ASSERT_EQ(s.size(), columns.size()) << "[" << s << "]";
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = (unsigned char)s[i];
        bool digit = c >= '0' && c <= '9';
        switch (columns[i]) {
        case 'R':
            EXPECT_TRUE(digit || c == ' ' || c == '>') << "[" << s << "]";
            break;
        case 'N':
            // Printable ASCII and Latin-1 from 161: the generated font's glyphs.
            EXPECT_TRUE(c == ' ' || (c > 32 && c < 127) || c > 160) << "[" << s << "] " << i;
            break;
        case 'S':
            EXPECT_TRUE(digit) << "[" << s << "]";
            break;
        case 'M':
        case 'L':
        case 'P':
            EXPECT_TRUE(digit || c == ' ') << "[" << s << "] " << i;
            break;
        default:
            EXPECT_EQ((char)c, columns[i]) << "[" << s << "] " << i;
        }
    }
}

TEST_F(ScoreFile, RandomBytesLoadIntoBoundedLinesStagesAndTypes)
{
    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(20);
    for (int round = 0; round < 8; round++) {
        std::string bytes(9028, '\0');
        for (char &c : bytes) {
            c = (char)(random() & 0xFF);
        }
        if (round == 0) {
            bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0;   // plain: names and words used as they are
        }
        folder.write("score.cfg", bytes);
        score_init();
        MenuItem items[SCORE_PAGE_ROWS] = {};
        for (int t = 0; t < SCORE_TABLES; t++) {
            // Formats each table at scroll offsets 0 to 10. Every row must end within its buffer,
            // and every entry line must fit the columns whatever bytes were loaded.
            for (int first = 0; first <= 10; first++) {
                score_format_table(items, first, t);
                for (int i = SCORES_ROW_TABLE; i < SCORE_PAGE_ROWS; i++) {
                    ASSERT_LE(strnlen(items[i].text, sizeof(items[i].text)), 127u) << t << " " << first;
                }
                for (int i = SCORES_ROW_FIRST_LINE; i < SCORE_PAGE_ROWS; i++) {
                    expect_entry_line(items[i].text);
                }
            }
            // After loading, each table is ordered by score from highest to lowest.
            for (int r = 1; r < SCORE_ROWS; r++) {
                EXPECT_LE(g_score_tables[t][r].score, g_score_tables[t][r - 1].score) << "table " << t << " row " << r;
            }
            // 0, a level of the loop (a level script 101..189 exists), or 100 once it was completed.
            int32_t w = g_level_reached[t];
            char level[32];
            snprintf(level, sizeof(level), "level%d.lua", 100 + w);
            EXPECT_TRUE(w == 0 || w == 100 || (w > 0 && w < 100 && script_exists(level))) << t << ": " << w;
        }
        // Stops at the first failing round, so one bad load does not repeat its failures eight
        // times.
        if (HasFailure()) {
            return;
        }
        // For each of 8 game types in one- and two-player mode, the stage count stays between 1
        // and 9, and the number counted stays between 0 and 7.
        for (int two = 0; two < 2; two++) {
            g_two_player = two;
            for (int type = 0; type < 8; type++) {
                g_game_type = (float)type;
                int stages = level_reached_get();
                EXPECT_GE(stages, 1);
                EXPECT_LE(stages, 9);
            }
            int count = level_reached_count();
            EXPECT_GE(count, 0);
            EXPECT_LE(count, 7);
        }
        g_two_player = 0;
        g_game_type = 0.0f;
    }
}

TEST_F(ScoreFile, FailedSaveLeavesTheOldFileWhole)
{
    ASSERT_EQ(score_save(records, SCORE_RECORDS, words, SCORE_TABLES), 1);
    std::string before = folder.read("score.cfg");
    // A directory where the temporary file goes cannot be opened for writing, not even by root.
    std::filesystem::create_directory(folder.file("score.cfg.tmp"));
    records[0].score = 1;
    words[0] = 99;
    log.clear();
    EXPECT_EQ(score_save(records, SCORE_RECORDS, words, SCORE_TABLES), 0);
    EXPECT_EQ(lines_starting("*** [score]"), 1) << log.joined();
    EXPECT_EQ(folder.read("score.cfg"), before);
}

} // namespace
