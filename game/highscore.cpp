// highscore.cpp -- the high-score tables and the level reached: defaults, the check
// after a game, the named entry, the page lines and the start stages and game types open.

#include "game/highscore.h"

#include "core/con.h"
#include "game/gameinfo.h"
#include "game/menu.h"
#include "game/scorefile.h"
#include "platform/input.h"
#include "render/font.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

HighScoreTables g_score_tables;
int32_t g_level_reached[SCORE_TABLES];
int g_new_row = -1;
GameInfo *g_score_gameinfo;

constexpr int SCORE_TYPES = 8;                 // game types per half
constexpr int32_t SCORE_DEFAULT_TOP = 20000;   // row 0 of every default table; 1000 less per row
constexpr int32_t SCORE_DEFAULT_STEP = 1000;
constexpr float SCORE_DEFAULT_SKILL_STEP = 30.0f;  // peak skill of a default entry: 30 x game type
constexpr int32_t SCORE_LOOP_DONE = 100;       // level word of a table whose loop was completed
constexpr int SCORE_STAGE_LEVELS = 10;         // a stage opens every 10 levels reached
constexpr int SCORE_HIDDEN_KEYS = 1;           // the developer keys' enable bit
constexpr int SCORE_NAME_LETTERS = 3;          // a name's characters; the fourth byte ends it

// What a row from the file may show: what a game reaches, inside the columns of the
// page's lines ("%3d> %s  %3d:%.2d   %4d %9d"), where a wider value runs off the row.
// A game's score, play time and level count are never negative.
// Nine digits: every point passes a multiplier of at most 50 (49 threshold steps), so a
// game ends far below a billion.
constexpr int32_t SCORE_MAX_POINTS = 999999999;
// 999:59.99, the longest time three digits of minutes show: 16 hours 40 minutes of play.
constexpr int32_t SCORE_MAX_PLAY_TICKS = (999 * 60 + 59) * 100 + 99;
// Four digits of levels completed in one game: over a hundred loops of the 89 levels.
constexpr int32_t SCORE_MAX_LEVELS = 9999;
// The loop's last level a level word can name: level 189, the store's last level script.
constexpr int32_t SCORE_LEVEL_LAST = 89;

static_assert(sizeof(MenuItem::text) >= SCORE_LINE_SIZE, "a table line fits a menu row");

// The table of the game being set up or played: 8 x two-player + game type.
static int score_table(void)
{
    int type = 0;
    if (g_game_type >= SCORE_TYPES - 1) {
        type = SCORE_TYPES - 1;
    } else if (g_game_type > 0.0f) {
        type = (int)g_game_type;
    }
    return (g_two_player ? SCORE_TYPES : 0) + type;
}

// The first row whose score is at or below score: the place of a new entry, above
// every stored one with the same score. SCORE_ROWS when there is none.
static int score_find_row(int t, int32_t score)
{
    int r = 0;
    while (r < SCORE_ROWS && g_score_tables[t][r].score > score) {
        r++;
    }
    return r;
}

static HighScore score_default_row(int t, int r)
{
    HighScore h{};
    h.score = SCORE_DEFAULT_TOP - SCORE_DEFAULT_STEP * r;
    h.peak_skill = SCORE_DEFAULT_SKILL_STEP * (float)(t % SCORE_TYPES);
    memcpy(h.name, t < SCORE_TYPES ? "---" : "===", 4);
    return h;
}

static void score_defaults(void)
{
    for (int t = 0; t < SCORE_TABLES; t++) {
        for (int r = 0; r < SCORE_ROWS; r++) {
            g_score_tables[t][r] = score_default_row(t, r);
        }
    }
}

// ---- what "score.cfg" may bring: only what a game writes ----

// A name as the entry stores it: one to three characters the font draws (typed ones are
// printable ASCII), then blanks or NULs up to the third; the padding writes the fourth.
static int score_name_drawn(const char *name)
{
    int ended = 0;
    for (int i = 0; i < SCORE_NAME_LETTERS; i++) {
        uint8_t c = (uint8_t)name[i];
        if (i > 0 && (c == 0 || c == ' ')) {
            ended = 1;
        } else if (ended || !font_has_glyph(c)) {
            return 0;
        }
    }
    return 1;
}

// Why no game writes row h, into why; 0 when one could have.
static int score_row_fault(const HighScore *h, char *why, size_t size)
{
    if (h->score < 0 || h->score > SCORE_MAX_POINTS) {
        snprintf(why, size, "score %d out of 0..%d", h->score, SCORE_MAX_POINTS);
    } else if (h->play_ticks < 0 || h->play_ticks > SCORE_MAX_PLAY_TICKS) {
        snprintf(why, size, "play time of %d ticks out of 0..%d", h->play_ticks, SCORE_MAX_PLAY_TICKS);
    } else if (h->levels < 0 || h->levels > SCORE_MAX_LEVELS) {
        snprintf(why, size, "%d levels out of 0..%d", h->levels, SCORE_MAX_LEVELS);
    } else if (!score_name_drawn(h->name)) {
        snprintf(why, size, "name %02x %02x %02x is not letters the font draws", (uint8_t)h->name[0],
                 (uint8_t)h->name[1], (uint8_t)h->name[2]);
    } else {
        return 0;
    }
    return 1;
}

// Of the kept rows, keeps the longest run whose scores descend (ties allowed), the
// highest rows first among equals: a damaged score still in range is one row out of
// place, and dropping that row alone keeps every other entry.
static void score_keep_in_order(const HighScore *table, int keep[SCORE_ROWS])
{
    int chain[SCORE_ROWS];   // the longest descending run of kept rows that starts at r
    int longest = 0;
    for (int r = SCORE_ROWS - 1; r >= 0; r--) {
        chain[r] = 0;
        if (!keep[r]) {
            continue;
        }
        chain[r] = 1;
        for (int below = r + 1; below < SCORE_ROWS; below++) {
            if (keep[below] && table[below].score <= table[r].score && chain[below] >= chain[r]) {
                chain[r] = chain[below] + 1;
            }
        }
        longest = chain[r] > longest ? chain[r] : longest;
    }
    int want = longest;
    int32_t above = INT32_MAX;
    for (int r = 0; r < SCORE_ROWS; r++) {
        if (keep[r] && want > 0 && chain[r] == want && table[r].score <= above) {
            want--;
            above = table[r].score;
        } else {
            keep[r] = 0;
        }
    }
}

// Whether one of rows holds default row d (same score and name), as a file saved before
// a default was pushed out does.
static int score_holds_default(const HighScore *rows, int count, const HighScore *d)
{
    for (int i = 0; i < count; i++) {
        if (rows[i].score == d->score && !memcmp(rows[i].name, d->name, SCORE_NAME_LETTERS)) {
            return 1;
        }
    }
    return 0;
}

// Closes up the kept rows of table t in their order and merges in the table's defaults
// that they do not hold, as if the dropped entries had never pushed those out; a kept
// row goes above a default of the same score, as a newer entry does. Each kept row holds
// at most one default (their scores differ), so kept and merged make twenty or more.
static void score_close_up(HighScore *table, int t, const int keep[SCORE_ROWS])
{
    HighScore kept[SCORE_ROWS];
    int kept_count = 0;
    for (int r = 0; r < SCORE_ROWS; r++) {
        if (keep[r]) {
            kept[kept_count++] = table[r];
        }
    }
    HighScore defaults[SCORE_ROWS];
    int default_count = 0;
    for (int r = 0; r < SCORE_ROWS; r++) {
        HighScore d = score_default_row(t, r);
        if (!score_holds_default(kept, kept_count, &d)) {
            defaults[default_count++] = d;
        }
    }
    int k = 0;
    int d = 0;
    for (int r = 0; r < SCORE_ROWS; r++) {
        int from_kept = k < kept_count && (d >= default_count || kept[k].score >= defaults[d].score);
        table[r] = from_kept ? kept[k++] : defaults[d++];
    }
}

// Drops the rows of table t that no game writes and fills the table again; the rows
// kept. One line names the count and the first row dropped.
static int score_check_table(HighScore *table, int t)
{
    char why[96];
    int keep[SCORE_ROWS];
    for (int r = 0; r < SCORE_ROWS; r++) {
        keep[r] = !score_row_fault(&table[r], why, sizeof(why));
    }
    score_keep_in_order(table, keep);
    int kept = 0;
    int first = -1;
    for (int r = 0; r < SCORE_ROWS; r++) {
        kept += keep[r];
        first = first < 0 && !keep[r] ? r : first;
    }
    if (first < 0) {
        return kept;
    }
    if (!score_row_fault(&table[first], why, sizeof(why))) {
        snprintf(why, sizeof(why), "score %d above a row kept before it", table[first].score);
    }
    con_printf("*** [score] table %d: %d of %d rows dropped, first row %d: %s", t, SCORE_ROWS - kept, SCORE_ROWS,
               first, why);
    score_close_up(table, t, keep);
    return kept;
}

// What level_reached_update writes: 0, a level of the loop, or the completed loop.
static int score_level_word_valid(int32_t w)
{
    return (w >= 0 && w <= SCORE_LEVEL_LAST) || w == SCORE_LOOP_DONE;
}

static void score_check_words(int32_t *words, int m)
{
    int cleared = 0;
    int first = -1;
    int32_t first_word = 0;
    for (int k = 0; k < m; k++) {
        if (!score_level_word_valid(words[k])) {
            if (first < 0) {
                first = k;
                first_word = words[k];
            }
            words[k] = 0;
            cleared++;
        }
    }
    if (cleared > 0) {
        con_printf("*** [score] %d level words name no level, cleared to 0; first table %d: %d", cleared, first,
                   first_word);
    }
}

int score_check_loaded(HighScore *records, int n, int32_t *words, int m)
{
    if (!records || n < 0 || n > SCORE_RECORDS || m < 0 || m > SCORE_TABLES || (m > 0 && !words)) {
        return 0;
    }
    int kept = 0;
    for (int t = 0; t < n / SCORE_ROWS; t++) {
        kept += score_check_table(records + SCORE_ROWS * t, t);
    }
    // Without a row kept the file is refused whole, its words with it.
    if (kept > 0) {
        score_check_words(words, m);
    }
    return kept;
}

// Every name becomes three characters (blanks after a short one) and a NUL, so a name
// read from the file is always a bounded string. "ZUD" or "zud" turns on the
// developer keys for the rest of the run.
static void score_pad_names(void)
{
    for (int t = 0; t < SCORE_TABLES; t++) {
        for (int r = 0; r < SCORE_ROWS; r++) {
            char *name = g_score_tables[t][r].name;
            int ended = 0;
            for (int i = 0; i < 3; i++) {
                ended |= name[i] == 0;
                if (ended) {
                    name[i] = ' ';
                }
            }
            name[3] = 0;
            if (!memcmp(name, "ZUD", 3) || !memcmp(name, "zud", 3)) {
                g_hidden_keys.fetch_or(SCORE_HIDDEN_KEYS, std::memory_order_relaxed);
            }
        }
    }
}

static void score_save_all(void)
{
    score_save(&g_score_tables[0][0], SCORE_RECORDS, g_level_reached, SCORE_TABLES);
}

// Formats the page that menu_start(3) opened, when the menus have it.
static void score_format_page(int first_row, int t)
{
    int count = 0;
    MenuItem *items = menu_page(5, &count);
    if (items && count >= SCORE_PAGE_ROWS) {
        score_format_table(items, first_row, t);
    }
}

void score_init(void)
{
    score_defaults();
    memset(g_level_reached, 0, sizeof(g_level_reached));
    score_load(&g_score_tables[0][0], SCORE_RECORDS, g_level_reached, SCORE_TABLES);
    score_format_page(0, 0);
}

void score_check_new(GameInfo *gi)
{
    g_new_row = -1;
    g_score_gameinfo = gi;
    if (!gi) {
        con_printf("*** [score] check without a record");
        menu_start(0);
        return;
    }
    if (gi->score > 0) {
        int r = score_find_row(score_table(), gi->score);
        if (r < SCORE_ROWS) {
            g_new_row = r;
        }
    }
    con_printf("[score] check %d points: row %d", gi->score, g_new_row);
    if (g_new_row >= 0) {
        menu_start(2);
        g_menu_choice = MENU_CHOICE_NAME_ENTRY;
    } else {
        menu_start(0);
    }
}

// Enters the checked record into table t under the typed name; the row, or -1 when
// it has no place (logged, nothing changed).
static int score_enter(int t)
{
    const GameInfo *gi = g_score_gameinfo;
    if (!gi || gi->score <= 0) {
        con_printf("*** [score] no checked score to enter");
        return -1;
    }
    int r = score_find_row(t, gi->score);
    if (r >= SCORE_ROWS) {
        con_printf("*** [score] %d points have no row in table %d: not entered", gi->score, t);
        return -1;
    }
    HighScore *table = g_score_tables[t];
    memmove(&table[r + 1], &table[r], sizeof(HighScore) * (size_t)(SCORE_ROWS - 1 - r));
    HighScore *h = &table[r];
    *h = HighScore{};
    h->peak_skill = gi->peak_skill;
    h->score = gi->score;
    h->play_ticks = gi->play_ticks;
    h->extra = gi->peak_step;
    h->levels = g_levels_completed;
    h->date = (int32_t)time(nullptr);
    for (int i = 0; i < 3 && g_name_buffer[i]; i++) {
        h->name[i] = g_name_buffer[i];
    }
    score_pad_names();
    level_reached_update(1);
    return r;
}

void score_insert(int *first_row, int *table)
{
    int t = score_table();
    int r = score_enter(t);
    if (r < 0) {
        g_new_row = -1;
    }
    // menu_start resets the view the two pointers usually point into: set them after it.
    menu_start(3);
    int first = r < SCORE_VIEW_FIRST_MAX ? r : SCORE_VIEW_FIRST_MAX;
    if (first < 0) {
        first = 0;
    }
    if (first_row) {
        *first_row = first;
    }
    if (table) {
        *table = t;
    }
    score_format_page(first, t);
}

void score_format_table(MenuItem *items, int first_row, int t)
{
    if (!items) {
        return;
    }
    score_pad_names();
    if (first_row > SCORE_VIEW_FIRST_MAX) {
        first_row = SCORE_VIEW_FIRST_MAX;
    }
    if (first_row < 0) {
        first_row = 0;
    }
    t = t < 0 ? 0 : t >= SCORE_TABLES ? SCORE_TABLES - 1 : t;
    for (int i = 0; i < SCORE_VIEW_ROWS; i++) {
        int r = first_row + i;
        const HighScore *h = &g_score_tables[t][r];
        int s = h->play_ticks / 100;
        const char *format = r == g_new_row ? ">%2d> %s  %3d:%.2d   %4d %9d" : "%3d> %s  %3d:%.2d   %4d %9d";
        snprintf(items[SCORES_ROW_FIRST_LINE + i].text, SCORE_LINE_SIZE, format, r + 1, h->name, s / 60, s % 60,
                 h->levels, h->score);
    }
    menu_item_colour(items, SCORES_ROW_TABLE, t & (SCORE_TYPES - 1));
    snprintf(items[SCORES_ROW_TABLE].text, SCORE_LINE_SIZE, "%s - %s", menu_text(LANG_TEXT_PLAYERS + t / SCORE_TYPES),
             menu_text(LANG_TEXT_GAME_TYPE + (t & (SCORE_TYPES - 1))));
}

void score_format_blank(char *dst)
{
    if (!dst || !g_score_gameinfo) {
        return;
    }
    int s = g_score_gameinfo->play_ticks / 100;
    snprintf(dst, SCORE_LINE_SIZE, "%3d>      %3d:%.2d   %4d %9d", g_new_row + 1, s / 60, s % 60,
             g_levels_completed, g_score_gameinfo->score);
}

static int score_raise(int k, int32_t level)
{
    if (g_level_reached[k] < level) {
        g_level_reached[k] = level;
        return 1;
    }
    return 0;
}

void level_reached_update(int force)
{
    int t = score_table();
    int base = g_two_player ? SCORE_TYPES : 0;
    int last = base + SCORE_TYPES - 1;
    int32_t level = g_level_number - 100;
    int changed = score_raise(t, level);
    if (g_wrap_count != 0) {
        // Completing the loop opens every stage of the types up to the wrap count and
        // the next type at its first level.
        int wrap = g_wrap_count < 0 ? 0 : g_wrap_count > SCORE_TYPES ? SCORE_TYPES : g_wrap_count;
        for (int k = t; k <= base + wrap - 1 && k <= last; k++) {
            changed |= score_raise(k, SCORE_LOOP_DONE);
        }
        int next = base + wrap > t ? base + wrap : t;
        changed |= score_raise(next < last ? next : last, level);
    }
    if (changed || force) {
        score_save_all();
    }
}

int level_reached_get(void)
{
    int32_t reached = g_level_reached[score_table()];
    int n = (reached > 0 ? reached : 0) / SCORE_STAGE_LEVELS + 1;
    if (n > SCORE_MAX_STAGES) {
        n = SCORE_MAX_STAGES;
    }
    if (!(g_start_stage >= 1.0f)) {
        g_start_stage = 1.0f;
    } else if (g_start_stage > (float)n) {
        g_start_stage = (float)n;
    }
    return n;
}

int level_reached_count(void)
{
    int base = g_two_player ? SCORE_TYPES : 0;
    int count = 0;
    for (int i = 0; i < SCORE_TYPES && g_level_reached[base + i] > 0; i++) {
        count = i;
    }
    return count;
}
