// Bindings: the bind command's entity and target names, "bindwin32.cfg" written and read
// back (and the default file the game ships, whose bindings fill in what a file leaves
// unbound), the controls-page texts and binding the next pressed input from the controls
// page.

#include "core/con.h"
#include "game/menu.h"
#include "platform/bind.h"
#include "platform/input.h"
#include "platform/input_local.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Shared fixture: each test starts with every bind slot cleared, no joysticks counted and each key
// named "k" plus its code, so the texts, slots and files a test checks come only from what it
// binds itself; dir is where the tests put and read bindwin32.cfg, and log holds what the input
// code logged.
class BindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        con_config(0);
        input_register_config();
        input_clear_slots();
        input_joystick_count = 0;
        // All INPUT_MAX_JOYSTICKS entries are closed and set up, not only the counted ones,
        // because later tests raise input_joystick_count as high as the maximum and then read
        // these entries.
        for (int i = 0; i < INPUT_MAX_JOYSTICKS; i++) {
            input_joysticks[i].open = 0;
            input_joystick_setup(i, 0, 0, 0);
        }
        // Predictable names: key 98, for example, is named "k98", which the keyboard-texts test
        // expects for player 2's binding.
        for (int code = 0; code < INPUT_KEY_COUNT; code++) {
            snprintf(input_key_names[code], INPUT_KEY_NAME_SIZE, "k%d", code);
        }
        g_menu_input = 0;
        input_reset();
        // Cleared last, so lines logged while setting up never count in a test's log checks,
        // several of which expect exactly one line or none.
        log.clear();
    }
    // Clears the bindings and the joystick count again so nothing a test bound reaches the next
    // test.
    void TearDown() override
    {
        input_clear_slots();
        input_joystick_count = 0;
        con_config(0);
    }

    // Runs the bind command with two arguments, entity then target, as a BIND line does; the
    // strings are copied because input_cmd_bind takes non-const char pointers, which string
    // literals cannot supply.
    static void bind(const char *entity, const char *target)
    {
        std::string e = entity;
        std::string t = target;
        char *argv[] = {e.data(), t.data(), nullptr};
        input_cmd_bind(2, argv);
    }

    // Reads the slot an entity names; -100 stands for an entity input_bind_lookup rejects, so such
    // an entity shows as a value apart from the slot values the tests compare with.
    static int slot_of(const char *entity)
    {
        std::atomic<int> *slot = input_bind_lookup(entity);
        return slot ? slot->load() : -100;
    }

    // The frame one sample of these keys gives.
    static InputFrame press(std::initializer_list<int> codes)
    {
        // The snapshot starts zeroed, so only the listed codes are down; e.g. with key97 bound to
        // move_left, press({97}) gives axis[0] == -1.
        InputSnapshot snap{};
        for (int c : codes) {
            snap.keys[c] = 1;
        }
        InputFrame f;
        input_build_frame(&snap, &f);
        return f;
    }

    TempDir dir{true};
    LogCapture log;
};

// The lines of text that keep holds too, in text's order.
std::string only_lines_of(const std::string &text, const std::string &keep)
{
    // keep goes into a set, so its order and repeats don't matter, while text keeps its own order:
    // text "A\nX\nB\n" with keep "B\nA\n" gives "A\nB\n". A test can thus check a file's own lines
    // and their order while ignoring default lines written between them.
    std::set<std::string> wanted;
    std::istringstream keep_lines(keep);
    for (std::string line; std::getline(keep_lines, line);) {
        wanted.insert(line);
    }
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (wanted.count(line)) {
            out += line + "\n";
        }
    }
    return out;
}

// These subclasses add nothing; they only group the tests by topic under the one shared setup.
class BindParser : public BindTest {};
class BindFile : public BindTest {};
class BindDefaults : public BindTest {};
class BindControls : public BindTest {};
class BindMenuSetting : public BindTest {};

// Numbers in entity names start at 1 while the slot arrays start at 0: joy9button32 names
// input_joysticks[8].button_slot[31], and joy16dpad24 is the highest joystick direction; key codes
// keep their value, up to key322.
TEST_F(BindParser, EveryEntityKindNamesItsSlot)
{
    EXPECT_EQ(input_bind_lookup("mouseaxis1"), &input_mouse_axis_slots[0]);
    EXPECT_EQ(input_bind_lookup("mouseaxis2"), &input_mouse_axis_slots[1]);
    EXPECT_EQ(input_bind_lookup("mousebutton3"), &input_mouse_button_slots[2]);
    EXPECT_EQ(input_bind_lookup("joy1button1"), &input_joysticks[0].button_slot[0]);
    EXPECT_EQ(input_bind_lookup("joy9button32"), &input_joysticks[8].button_slot[31]);
    EXPECT_EQ(input_bind_lookup("joy10button2"), &input_joysticks[9].button_slot[1]);
    EXPECT_EQ(input_bind_lookup("joy16dpad24"), &input_joysticks[15].dpad_slot[23]);
    EXPECT_EQ(input_bind_lookup("key0"), &input_key_slots[0]);
    EXPECT_EQ(input_bind_lookup("key322"), &input_key_slots[322]);
    EXPECT_EQ(log.errors(), 0);
}

// Each entry breaks one rule: a number past the highest (key323, joy17, button33, dpad25,
// mousebutton4, mouseaxis3), a 0 where numbering starts at 1, a leading zero, upper case, trailing
// characters, a missing number or kind, an unknown kind, an empty name or a number that overflows.
TEST_F(BindParser, BadEntitiesAreLoggedAndBindNothing)
{
    const char *bad[] = {
        "key-1", "keyabc", "key", "key323", "key97x", "KEY97", "joy99button1", "joy17button1",
        "joy0button1", "joy1button33", "joy1button0", "joy1dpad25", "joy1button", "joy1trigger1",
        "joy012button1", "joy", "mousebutton4", "mousebutton0", "mouseaxis3", "", "joystick",
        "joy99999999999999999999button1",
    };
    for (const char *entity : bad) {
        log.clear();
        bind(entity, "fire_left");
        // Exactly one line per bad entity, with the entity appended to the message as given.
        EXPECT_EQ(log.count(std::string("*** [input] Unknown BIND entity ") + entity), 1) << entity;
    }
    EXPECT_EQ(input_bound_key_count, 0);
    // This load still counts as the read that permits a write, so the write produces an empty file
    // rather than being refused.
    input_load_binds();   // no file: everything unbound, but the bindings are the player's now
    input_write_binds();
    EXPECT_EQ(dir.read("bindwin32.cfg"), "");
}

// Targets match whatever their case, entity names only in lower case (KEY97 is rejected above); a
// "_2" suffix picks player 2 by adding BIND_PER_PLAYER, so Smartbomb_2 gives BIND_PER_PLAYER +
// BIND_SMARTBOMB, while an unknown target or a third player leaves the slot BIND_NONE.
TEST_F(BindParser, TargetsIgnoreCaseEntitiesDoNot)
{
    bind("key97", "FIRE_Left");
    EXPECT_EQ(slot_of("key97"), BIND_FIRE_LEFT);
    bind("key98", "Smartbomb_2");
    EXPECT_EQ(slot_of("key98"), BIND_PER_PLAYER + BIND_SMARTBOMB);
    bind("key99", "jump");
    EXPECT_EQ(log.count("Unknown BIND target 'jump'"), 1);
    EXPECT_EQ(slot_of("key99"), BIND_NONE);
    bind("key99", "pause_3");
    EXPECT_EQ(slot_of("key99"), BIND_NONE);
}

// Any argument count other than two is ignored without a log line, so neither call binds key97.
TEST_F(BindParser, OnlyTwoArgumentsBindAndSilently)
{
    std::string e = "key97";
    std::string t = "fire_left";
    std::string x = "extra";
    char *three[] = {e.data(), t.data(), x.data(), nullptr};
    input_cmd_bind(3, three);
    input_cmd_bind(1, three);
    EXPECT_EQ(slot_of("key97"), BIND_NONE);
    EXPECT_TRUE(log.lines().empty());
}

// Rebinding a key replaces its target but keeps a single entry in input_bound_keys; the final
// move_left is what the frame reads.
TEST_F(BindParser, KeyBoundTwiceIsListedOnce)
{
    bind("key97", "fire_left");
    bind("key97", "fire_left");
    bind("key97", "move_left");
    EXPECT_EQ(input_bound_key_count, 1);
    EXPECT_EQ(input_bound_keys[0], 97);
    EXPECT_EQ(press({97}).axis[0], -1.0f) << "the last binding holds";
}

// The command word matches in either case; a line without a target, here for key99, binds nothing.
TEST_F(BindParser, BindLinesInTheFileReachTheCommandWhateverItsCase)
{
    dir.write("bindwin32.cfg", "BIND key97 fire_left\nbind key98 move_back_2\n# a comment\nBIND key99\n");
    input_load_binds();
    EXPECT_EQ(slot_of("key97"), BIND_FIRE_LEFT);
    EXPECT_EQ(slot_of("key98"), BIND_PER_PLAYER + BIND_MOVE_BACK);
    EXPECT_EQ(slot_of("key99"), BIND_NONE);
}

// rows[t] is the action row of per-player target t for player 0, or -1 where the target has none;
// player 1 gets the same rows only for targets offset by BIND_PER_PLAYER, e.g. target
// BIND_PER_PLAYER gives row 2 for player 1 while target 0 gives -1. BIND_NONE and player index 2
// give -1.
TEST_F(BindParser, ActionIndexOfEachTargetPerPlayer)
{
    const int rows[BIND_PER_PLAYER] = {2, 3, 0, 1, 6, 7, 4, 5, 8, 9, -1, 10};
    for (int t = 0; t < BIND_PER_PLAYER; t++) {
        EXPECT_EQ(bind_action_index(t, 0), rows[t]) << t;
        EXPECT_EQ(bind_action_index(t, 1), -1) << t;
        EXPECT_EQ(bind_action_index(t + BIND_PER_PLAYER, 1), rows[t]) << t;
    }
    EXPECT_EQ(bind_action_index(BIND_NONE, 0), -1);
    EXPECT_EQ(bind_action_index(3, 2), -1);
}

// Loading then writing must give the file's bindings in a fixed device order, and a second load of
// that output must write it back unchanged.
TEST_F(BindFile, RoundTripRestoresEveryBindingInTheFileOrder)
{
    // Read in any order; written as mouse axes, mouse buttons, joysticks, then keys by code.
    dir.write("bindwin32.cfg",
              "BIND key276 fire_left\n"
              "BIND joy2dpad3 move_back_2\n"
              "BIND key97 move_left\n"
              "BIND mousebutton2 pause\n"
              "BIND joy1button32 smartbomb\n"
              "BIND mouseaxis2 fire_back\n"
              "BIND joy10button1 fire_only_2\n"
              "BIND joy1dpad1 move_right\n"
              "BIND mouseaxis1 fire_right\n");
    input_load_binds();
    input_write_binds();
    const std::string ordered =
        "BIND mouseaxis1 fire_right\n"
        "BIND mouseaxis2 fire_back\n"
        "BIND mousebutton2 pause\n"
        "BIND joy1button32 smartbomb\n"
        "BIND joy1dpad1 move_right\n"
        "BIND joy2dpad3 move_back_2\n"
        "BIND joy10button1 fire_only_2\n"
        "BIND key97 move_left\n"
        "BIND key276 fire_left\n";
    // The defaults fill in what the file left unbound, between its own lines.
    const std::string written = dir.read("bindwin32.cfg");
    // Picks just the file's nine lines out of the output, in the written order, so the default
    // lines between them don't affect the comparison.
    EXPECT_EQ(only_lines_of(written, ordered), ordered);
    EXPECT_EQ(log.count("[input] wrote bindwin32.cfg"), 1);
    // The write goes through bindwin32.cfg.tmp (see AFailedWriteKeepsTheOldFile), and none may be
    // left behind after it succeeds.
    EXPECT_FALSE(dir.exists("bindwin32.cfg.tmp"));

    // Clearing and reloading the output yields the same bytes, so the defaults filled in the first
    // time come back as ordinary file lines and nothing is added twice.
    input_clear_slots();
    input_load_binds();
    input_write_binds();
    EXPECT_EQ(dir.read("bindwin32.cfg"), written);
    EXPECT_EQ(log.errors(), 0);
}

// Writes are refused until input_load_binds has run in this run, so a binding made beforehand
// can't replace the player's file; the load also starts from no bindings.
TEST_F(BindFile, NothingIsWrittenBeforeTheFileWasReadInThisRun)
{
    const std::string player = "BIND key97 fire_left\n";
    dir.write("bindwin32.cfg", player);
    bind("key98", "move_left");
    input_write_binds();
    EXPECT_EQ(dir.read("bindwin32.cfg"), player) << "the player's file survives";
    EXPECT_EQ(log.count("[input] wrote bindwin32.cfg"), 0);

    input_load_binds();
    EXPECT_EQ(slot_of("key98"), BIND_NONE) << "loading starts from nothing";
    bind("key98", "move_left");
    input_write_binds();
    const std::string written = dir.read("bindwin32.cfg");
    EXPECT_EQ(only_lines_of(written, player + "BIND key98 move_left\n"), player + "BIND key98 move_left\n");

    // Registering the config again stands for a new run, which re-arms the guard: without a fresh
    // load the write is refused and the file stays as written.
    input_register_config();   // the next run
    bind("key99", "move_left");
    input_write_binds();
    EXPECT_EQ(dir.read("bindwin32.cfg"), written);
}

TEST_F(BindFile, AFailedWriteKeepsTheOldFile)
{
    const std::string player = "BIND key97 fire_left\n";
    dir.write("bindwin32.cfg", player);
    input_load_binds();
    // A directory where the temporary file goes makes creating it fail; ASSERT because without it
    // the rest of the test checks nothing.
    ASSERT_EQ(mkdir(dir.file("bindwin32.cfg.tmp").c_str(), 0755), 0);   // the temporary cannot be created
    bind("key98", "move_left");
    input_write_binds();
    EXPECT_EQ(log.count(" *** failed to write bindwin32.cfg"), 1);
    EXPECT_EQ(dir.read("bindwin32.cfg"), player);
    EXPECT_EQ(slot_of("key98"), BIND_MOVE_LEFT) << "the bindings in memory stay";
}

TEST_F(BindFile, TheShippedDefaultsLoadCleanlyAndPlayAsTheyShould)
{
    // The shipped bindings come from the source tree's data directory; an empty read means the
    // path is wrong, so the test stops.
    std::string defaults = read_file(std::string(GLIMMERFALL_SOURCE_DIR) + "/data/bindwin32.cfg");
    ASSERT_FALSE(defaults.empty());
    dir.write("bindwin32.cfg", defaults);
    input_load_binds();
    EXPECT_EQ(log.errors(), 0);
    EXPECT_EQ(log.count_containing("Unknown"), 0);
    input_write_binds();
    // Writing back byte-identical means the shipped file already lists its bindings in the
    // writer's order and no default was added.
    EXPECT_EQ(dir.read("bindwin32.cfg"), defaults) << "the defaults are in the file's own order";

    // Player 1: W A S D move, the arrows fire, Space bombs, P pauses, Shift fires ahead.
    InputFrame f = press({SDLK_w, SDLK_d, SDLK_LEFT, SDLK_DOWN, SDLK_SPACE, SDLK_LSHIFT});
    // Player 1 reads the even axes: D gives axis 0 +1 and A -1, W gives axis 2 -1 and S +1, Left
    // gives axis 4 -1 and Down gives axis 6 +1; buttons[0] is player 1's.
    EXPECT_EQ(f.axis[2], -1.0f);
    EXPECT_EQ(f.axis[0], 1.0f);
    EXPECT_EQ(f.axis[4], -1.0f);
    EXPECT_EQ(f.axis[6], 1.0f);
    EXPECT_EQ(f.buttons[0], INPUT_BUTTON_BOMB | INPUT_BUTTON_FIRE_ONLY);
    EXPECT_EQ(f.axis[1] + f.axis[3] + f.axis[5] + f.axis[7], 0.0f) << "nothing of player 2";
    EXPECT_EQ(press({SDLK_p}).keys, INPUT_KEY_BACK);
    f = press({SDLK_a, SDLK_s, SDLK_UP, SDLK_RIGHT});
    EXPECT_EQ(f.axis[0], -1.0f);
    EXPECT_EQ(f.axis[2], 1.0f);
    EXPECT_EQ(f.axis[4], 1.0f);
    EXPECT_EQ(f.axis[6], -1.0f);

    // Player 2: I J K L move, the keypad's 8 4 2 6 fire, keypad 0 bombs, keypad 5 fires ahead.
    f = press({SDLK_i, SDLK_l, SDLK_KP4, SDLK_KP2, SDLK_KP0, SDLK_KP5});
    EXPECT_EQ(f.axis[3], -1.0f);
    EXPECT_EQ(f.axis[1], 1.0f);
    EXPECT_EQ(f.axis[5], -1.0f);
    EXPECT_EQ(f.axis[7], 1.0f);
    EXPECT_EQ(f.buttons[1], INPUT_BUTTON_BOMB | INPUT_BUTTON_FIRE_ONLY);
    EXPECT_EQ(f.axis[0] + f.axis[2] + f.axis[4] + f.axis[6], 0.0f) << "nothing of player 1";
    f = press({SDLK_j, SDLK_k, SDLK_KP8, SDLK_KP6});
    EXPECT_EQ(f.axis[1], -1.0f);
    EXPECT_EQ(f.axis[3], 1.0f);
    EXPECT_EQ(f.axis[5], 1.0f);
    EXPECT_EQ(f.axis[7], -1.0f);

    // Mouse aim (input type 1): the mouse aims player 1, button 1 fires, button 3 bombs.
    EXPECT_EQ(slot_of("mouseaxis1"), BIND_FIRE_RIGHT);
    EXPECT_EQ(slot_of("mouseaxis2"), BIND_FIRE_BACK);
    EXPECT_EQ(slot_of("mousebutton1"), BIND_FIRE_ONLY);
    EXPECT_EQ(slot_of("mousebutton3"), BIND_SMARTBOMB);
    // A game pad: left stick moves, right stick fires, A fires ahead, the shoulders bomb.
    EXPECT_EQ(slot_of("joy1dpad1"), BIND_MOVE_RIGHT);
    EXPECT_EQ(slot_of("joy1dpad10"), BIND_FIRE_FORWARD);
    EXPECT_EQ(slot_of("joy2dpad2"), BIND_PER_PLAYER + BIND_MOVE_LEFT);
    EXPECT_EQ(slot_of("joy2button6"), BIND_PER_PLAYER + BIND_SMARTBOMB);

    // Every action of both players has a key.
    for (int p = 0; p < INPUT_PLAYERS; p++) {
        // input_describe_binds fills g_bind_texts with one text per action for one player and
        // device set; an action without a key shows the LANG_TEXT_UNBOUND text.
        input_describe_binds(BIND_SET_KEYBOARD, p);
        for (int a = 0; a < BIND_ACTIONS; a++) {
            if (p == 1 && a == 10) {
                continue;   // Esc and P pause both players
            }
            EXPECT_STRNE(g_bind_texts[a], menu_text(LANG_TEXT_UNBOUND)) << "player " << p << " action " << a;
        }
    }
}

// The shipped bindings, data/bindwin32.cfg.
std::string shipped_binds()
{
    return read_file(std::string(GLIMMERFALL_SOURCE_DIR) + "/data/bindwin32.cfg");
}

// The start of the one line that names the actions a file left unbound.
const std::string DEFAULTS_TAKEN = "[input] bindwin32.cfg left unbound, defaults taken: ";

// The lines of the log that start with DEFAULTS_TAKEN.
std::vector<std::string> defaults_lines(const LogCapture &log)
{
    std::vector<std::string> out;
    for (const std::string &line : log.lines()) {
        // rfind from position 0 can only match at the start, so this keeps the lines that begin
        // with DEFAULTS_TAKEN.
        if (line.rfind(DEFAULTS_TAKEN, 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

// The key codes bound to target.
std::vector<int> keys_of(int target)
{
    std::vector<int> codes;
    // Codes come out in ascending order, so comparing with a vector checks both which keys are
    // bound and that there are no others.
    for (int code = 0; code < INPUT_KEY_COUNT; code++) {
        if (input_key_slots[code].load() == target) {
            codes.push_back(code);
        }
    }
    return codes;
}

TEST_F(BindDefaults, AFileCutShortGetsEveryDefaultBackAndOneLineNamesTheActions)
{
    const std::string shipped = shipped_binds();
    ASSERT_GT(shipped.size(), 400u);
    // The ASSERT after the cut makes sure it holds no key line, so every key binding seen after
    // the load comes from the defaults.
    const std::string cut = shipped.substr(0, 400);   // a disk that filled mid-write
    ASSERT_EQ(cut.find("BIND key"), std::string::npos) << "the cut lost every key line";
    dir.write("bindwin32.cfg", cut);
    input_load_binds();

    // The keys play again: W moves player 1, P pauses, keypad 5 fires player 2 ahead.
    EXPECT_EQ(press({SDLK_w}).axis[2], -1.0f);
    EXPECT_EQ(press({SDLK_p}).keys, INPUT_KEY_BACK);
    EXPECT_EQ(press({SDLK_KP5}).buttons[1], INPUT_BUTTON_FIRE_ONLY);
    input_write_binds();
    // The rewritten file equals the shipped one exactly: the defaults restore all that was cut and
    // the lines the cut kept stay.
    EXPECT_EQ(dir.read("bindwin32.cfg"), shipped) << "every default back, and what the file gave kept";

    // One line names the actions: every target of the lost key lines, as many by name as
    // the console's line holds and the rest counted.
    std::set<std::string> lost;
    // lost gathers the target of each shipped key line, the word after its last space; e.g. "BIND
    // key97 move_left" gives "move_left". It is a set, so a target with two keys counts once.
    std::istringstream lines(shipped);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("BIND key", 0) == 0) {
            lost.insert(line.substr(line.rfind(' ') + 1));
        }
    }
    std::vector<std::string> named_lines = defaults_lines(log);
    ASSERT_EQ(named_lines.size(), 1u) << log.joined();
    const std::string &named = named_lines[0];
    // The line must fit a console line, which is why not every name fits and the rest are counted.
    EXPECT_LT(named.size(), (size_t)CON_LINE_SIZE);
    std::istringstream words(named.substr(DEFAULTS_TAKEN.size()));
    std::set<std::string> names;
    int more = 0;
    // Words up to "and" are names; after it must come a count and the word "more", which ends the
    // line. Each name must be a lost target and appear only once.
    for (std::string word; words >> word;) {
        if (word == "and") {
            ASSERT_TRUE(words >> more) << named;
            std::string tail;
            EXPECT_TRUE(words >> tail && tail == "more" && !(words >> tail)) << named;
            break;
        }
        EXPECT_EQ(lost.count(word), 1u) << word << " in " << named;
        EXPECT_TRUE(names.insert(word).second) << word << " twice in " << named;
    }
    EXPECT_GT(more, 0) << "not all of them fit: " << named;
    // Named plus counted must equal the lost targets, so each one is accounted for exactly once.
    EXPECT_EQ(names.size() + (size_t)more, lost.size()) << named;
}

TEST_F(BindDefaults, AKeyMovedOnTheControlsPageKeepsItsNewAction)
{
    dir.write("bindwin32.cfg", shipped_binds());
    input_load_binds();
    // A (move_left's key) given to fire_left: fire_left's arrow is let go, and move_left
    // is left without a key.
    input_menu_setting(BIND_SET_KEYBOARD, SDLK_a, 6, 0);
    input_write_binds();
    const std::string moved = dir.read("bindwin32.cfg");

    input_register_config();   // the next run
    log.clear();
    // The reload takes no default for move_left because its default key A now belongs to
    // fire_left, so no defaults line is logged.
    input_load_binds();
    EXPECT_EQ(keys_of(BIND_FIRE_LEFT), std::vector<int>{SDLK_a}) << "A stays fire_left's";
    EXPECT_EQ(keys_of(BIND_MOVE_LEFT), std::vector<int>{}) << "its default key is another action's now";
    EXPECT_TRUE(defaults_lines(log).empty()) << log.joined();
    input_write_binds();
    EXPECT_EQ(dir.read("bindwin32.cfg"), moved);

    // Z given to move_left and then moved on to fire_left: move_left is without a key
    // again, and this time its default key, A, was let go by fire_left.
    input_menu_setting(BIND_SET_KEYBOARD, SDLK_z, 2, 0);
    input_menu_setting(BIND_SET_KEYBOARD, SDLK_z, 6, 0);
    input_write_binds();
    input_register_config();
    log.clear();
    input_load_binds();
    EXPECT_EQ(keys_of(BIND_FIRE_LEFT), std::vector<int>{SDLK_z}) << "Z stays fire_left's";
    // Once Z has replaced A for fire_left, A is free, so the reload gives move_left its default
    // key back and names it in the defaults line.
    EXPECT_EQ(keys_of(BIND_MOVE_LEFT), std::vector<int>{SDLK_a}) << "the free default key comes back";
    EXPECT_EQ(log.count(DEFAULTS_TAKEN + "move_left"), 1) << log.joined();
    EXPECT_EQ(press({SDLK_a}).axis[0], -1.0f);
}

TEST_F(BindDefaults, AnActionBoundOnOneDeviceKindGetsTheOtherKindsDefaults)
{
    // Defaults are filled per device kind: fire_only has a mouse binding in the file, so its
    // default mouse button 1 is not applied, while its keyboard and joystick defaults are;
    // smartbomb had no mouse binding and gets its default, button 3.
    dir.write("bindwin32.cfg", "BIND mousebutton2 fire_only\n");
    input_load_binds();
    EXPECT_EQ(slot_of("mousebutton2"), BIND_FIRE_ONLY) << "the file's binding stays";
    EXPECT_EQ(slot_of("mousebutton1"), BIND_NONE) << "fire_only has its mouse button";
    EXPECT_EQ(keys_of(BIND_FIRE_ONLY), std::vector<int>{SDLK_LSHIFT});
    EXPECT_EQ(slot_of("joy1button1"), BIND_FIRE_ONLY);
    EXPECT_EQ(slot_of("mousebutton3"), BIND_SMARTBOMB) << "smart bomb had no mouse button";
    EXPECT_EQ(keys_of(BIND_PAUSE), std::vector<int>{SDLK_p});
    // Pause has no default on a joystick or the mouse: none is made up for it.
    for (const InputJoystick &j : input_joysticks) {
        for (const BindSlot &s : j.button_slot) {
            EXPECT_NE(s.load(), BIND_PAUSE);
        }
        for (const BindSlot &s : j.dpad_slot) {
            EXPECT_NE(s.load(), BIND_PAUSE);
        }
    }
    for (const BindSlot &s : input_mouse_button_slots) {
        EXPECT_NE(s.load(), BIND_PAUSE);
    }
    // A single defaults line still reports what was taken.
    EXPECT_EQ(defaults_lines(log).size(), 1u) << log.joined();
}

// Key names are joined with " & " in key code order whatever the bind order; player 2's key and
// the mouse button stay out of player 1's keyboard texts, and every other text shows the unbound
// text.
TEST_F(BindControls, KeyboardTextsJoinTheKeyNamesAndShowUnboundActions)
{
    snprintf(input_key_names[97], INPUT_KEY_NAME_SIZE, "a");
    snprintf(input_key_names[276], INPUT_KEY_NAME_SIZE, "left");
    bind("key276", "move_left");
    bind("key97", "move_left");
    bind("key98", "move_left_2");
    bind("mousebutton1", "move_left");
    input_describe_binds(BIND_SET_KEYBOARD, 0);
    EXPECT_STREQ(g_bind_texts[2], "a & left") << "in key code order";
    for (int a = 0; a < BIND_TEXT_COUNT; a++) {
        if (a != 2) {
            EXPECT_STREQ(g_bind_texts[a], menu_text(LANG_TEXT_UNBOUND)) << a;
        }
    }
    input_describe_binds(BIND_SET_KEYBOARD, 1);
    // Player 2's text shows key98 under the name setup gave it.
    EXPECT_STREQ(g_bind_texts[2], "k98");
}

// The label appears once, then the button numbers in ascending order, then the key names: here the
// label followed by " 1 & 3 & space".
TEST_F(BindControls, MouseTextsListButtonsThenKeys)
{
    snprintf(input_key_names[32], INPUT_KEY_NAME_SIZE, "space");
    bind("mousebutton3", "smartbomb");
    bind("mousebutton1", "smartbomb");
    bind("key32", "smartbomb");
    input_describe_binds(BIND_SET_MOUSE, 0);
    EXPECT_EQ(std::string(g_bind_texts[9]), std::string(menu_text(LANG_TEXT_BUTTON)) + " 1 & 3 & space");
}

// Only joysticks below input_joystick_count are described. With one, its buttons 2 and 4 come
// first and then direction 3, all as bare numbers after the BUTTON label; pause's direction 5 gets
// the DIRECTION label; a count of two appends joystick 2's button 1. The keyboard's key97 never
// appears.
TEST_F(BindControls, JoystickTextsCountOnlyTheJoysticksPresent)
{
    bind("joy1button2", "fire_only");
    bind("joy1button4", "fire_only");
    bind("joy1dpad3", "fire_only");
    bind("joy1dpad5", "pause");
    bind("joy2button1", "fire_only");
    bind("key97", "fire_only");
    input_describe_binds(BIND_SET_JOYSTICK, 0);
    EXPECT_STREQ(g_bind_texts[8], menu_text(LANG_TEXT_UNBOUND)) << "no joystick plugged in";

    input_joystick_count = 1;
    input_describe_binds(BIND_SET_JOYSTICK, 0);
    EXPECT_EQ(std::string(g_bind_texts[8]), std::string(menu_text(LANG_TEXT_BUTTON)) + " 2 & 4 & 3");
    EXPECT_EQ(std::string(g_bind_texts[10]), std::string(menu_text(LANG_TEXT_DIRECTION)) + " 5");
    input_joystick_count = 2;
    input_describe_binds(BIND_SET_JOYSTICK, 0);
    EXPECT_EQ(std::string(g_bind_texts[8]), std::string(menu_text(LANG_TEXT_BUTTON)) + " 2 & 4 & 3 & 1");
}

// Binding every key to move_forward under long names gives a text far over the limit; it is cut to
// 127 characters and starts with the lowest codes. The same cut holds for fire_back once every
// button of every joystick is bound and counted.
TEST_F(BindControls, TextsAreCutAt127Characters)
{
    for (int code = 0; code < INPUT_KEY_COUNT; code++) {
        snprintf(input_key_names[code], INPUT_KEY_NAME_SIZE, "a_rather_long_key_name_%d", code);
        std::string entity = "key" + std::to_string(code);
        bind(entity.c_str(), "move_forward");
    }
    input_describe_binds(BIND_SET_KEYBOARD, 0);
    std::string text = g_bind_texts[0];
    EXPECT_EQ(text.size(), 127u);
    EXPECT_EQ(text.rfind("a_rather_long_key_name_0 & a_rather_long_key_name_1 & ", 0), 0u);

    input_joystick_count = INPUT_MAX_JOYSTICKS;
    for (int n = 1; n <= INPUT_MAX_JOYSTICKS; n++) {
        for (int m = 1; m <= INPUT_JOY_BUTTONS; m++) {
            std::string entity = "joy" + std::to_string(n) + "button" + std::to_string(m);
            bind(entity.c_str(), "fire_back");
        }
    }
    input_describe_binds(BIND_SET_JOYSTICK, 0);
    EXPECT_EQ(strlen(g_bind_texts[5]), 127u);
}

// On the keyboard page a key replaces the player's other keys for that action: key100 takes action
// 2 (move_left) for player 0, keys 97 and 98 are cleared, player 2's key99 and the mouse button
// stay, and input_bound_keys then holds 99 and 100.
TEST_F(BindMenuSetting, AKeyReplacesTheOtherKeysOfThatPlayersAction)
{
    bind("key97", "move_left");
    bind("key98", "move_left");
    bind("key99", "move_left_2");
    bind("mousebutton2", "move_left");
    input_menu_setting(BIND_SET_KEYBOARD, 100, 2, 0);
    EXPECT_EQ(log.count("[input] menu setting key100 move_left"), 1);
    EXPECT_EQ(slot_of("key100"), BIND_MOVE_LEFT);
    EXPECT_EQ(slot_of("key97"), BIND_NONE);
    EXPECT_EQ(slot_of("key98"), BIND_NONE);
    EXPECT_EQ(slot_of("key99"), BIND_PER_PLAYER + BIND_MOVE_LEFT) << "player 2 keeps theirs";
    EXPECT_EQ(slot_of("mousebutton2"), BIND_MOVE_LEFT) << "the keyboard page leaves the mouse";
    EXPECT_EQ(input_bound_key_count, 2);
    EXPECT_EQ(input_bound_keys[0], 99);
    EXPECT_EQ(input_bound_keys[1], 100);
    EXPECT_EQ(press({97}).axis[0], 0.0f);
    EXPECT_EQ(press({100}).axis[0], -1.0f);

    // The same action set from the mouse page clears the action's keys as well, so key100 ends
    // unbound along with mousebutton2.
    input_menu_setting(BIND_SET_MOUSE, 101, 2, 0);
    EXPECT_EQ(slot_of("mousebutton2"), BIND_NONE) << "the mouse page clears mouse buttons too";
    EXPECT_EQ(slot_of("key100"), BIND_NONE);
}

// Mouse button n is code INPUT_CODE_MOUSE + n - 1, so INPUT_CODE_MOUSE + 1 is mousebutton2. The
// keyboard page and action 7 are refused, while actions 9 and 10 are accepted; player index 1 with
// INPUT_CODE_MOUSE + 2 on action 9 gives mousebutton3 BIND_PER_PLAYER + BIND_SMARTBOMB.
TEST_F(BindMenuSetting, MouseButtonsBindOnlyFromTheMousePageToTheLastThreeActions)
{
    input_menu_setting(BIND_SET_KEYBOARD, INPUT_CODE_MOUSE + 1, 2, 0);
    EXPECT_EQ(slot_of("mousebutton2"), BIND_NONE);
    input_menu_setting(BIND_SET_MOUSE, INPUT_CODE_MOUSE + 1, 7, 0);
    EXPECT_EQ(slot_of("mousebutton2"), BIND_NONE);
    input_menu_setting(BIND_SET_MOUSE, INPUT_CODE_MOUSE + 1, 10, 0);
    EXPECT_EQ(slot_of("mousebutton2"), BIND_PAUSE);
    EXPECT_EQ(log.count("[input] menu setting mousebutton2 pause"), 1);
    input_menu_setting(BIND_SET_MOUSE, INPUT_CODE_MOUSE + 2, 9, 1);
    EXPECT_EQ(slot_of("mousebutton3"), BIND_PER_PLAYER + BIND_SMARTBOMB);
}

// A joystick code is the joystick number times INPUT_CODE_JOYSTICK plus a button number, or plus a
// direction times INPUT_CODE_DPAD: 2 * INPUT_CODE_JOYSTICK + 3 is joy2button3, and 16 *
// INPUT_CODE_JOYSTICK + 24 * INPUT_CODE_DPAD is joy16dpad24. Setting one clears that action from
// every joystick's buttons and directions, but not from keys.
TEST_F(BindMenuSetting, JoystickCodesBindButtonsAndDirections)
{
    bind("joy1button7", "fire_only_2");
    bind("joy3dpad2", "fire_only_2");
    bind("key97", "fire_only_2");
    input_menu_setting(BIND_SET_JOYSTICK, 2 * INPUT_CODE_JOYSTICK + 3, 8, 1);
    EXPECT_EQ(log.count("[input] menu setting joy2button3 fire_only_2"), 1);
    EXPECT_EQ(slot_of("joy2button3"), BIND_PER_PLAYER + BIND_FIRE_ONLY);
    EXPECT_EQ(slot_of("joy1button7"), BIND_NONE) << "every joystick's binding of the action goes";
    EXPECT_EQ(slot_of("joy3dpad2"), BIND_NONE);
    EXPECT_EQ(slot_of("key97"), BIND_PER_PLAYER + BIND_FIRE_ONLY) << "the keyboard's stays";

    input_menu_setting(BIND_SET_JOYSTICK, 16 * INPUT_CODE_JOYSTICK + 24 * INPUT_CODE_DPAD, 4, 0);
    EXPECT_EQ(slot_of("joy16dpad24"), BIND_FIRE_FORWARD);
}

// None of these calls logs or changes anything: the joystick binding stays, key97 stays unbound
// and no key is listed.
TEST_F(BindMenuSetting, CodesOutsideTheSetOrItsSlotsChangeNothing)
{
    bind("joy1button1", "move_left");
    log.clear();
    input_menu_setting(BIND_SET_JOYSTICK, INPUT_CODE_JOYSTICK, 2, 0);                        // low part 0
    input_menu_setting(BIND_SET_JOYSTICK, INPUT_CODE_JOYSTICK + 33, 2, 0);                   // button 33
    input_menu_setting(BIND_SET_JOYSTICK, INPUT_CODE_JOYSTICK + 25 * INPUT_CODE_DPAD, 2, 0); // direction 25
    input_menu_setting(BIND_SET_JOYSTICK, 17 * INPUT_CODE_JOYSTICK + 1, 2, 0);               // joystick 17
    input_menu_setting(BIND_SET_JOYSTICK, 97, 2, 0);                                         // a key
    input_menu_setting(BIND_SET_KEYBOARD, INPUT_CODE_JOYSTICK + 1, 2, 0);                    // a joystick button
    input_menu_setting(BIND_SET_KEYBOARD, 323, 2, 0);                                        // no such key
    input_menu_setting(BIND_SET_KEYBOARD, -1, 2, 0);
    input_menu_setting(BIND_SET_KEYBOARD, 97, 11, 0);                                        // no such action
    input_menu_setting(BIND_SET_KEYBOARD, 97, -1, 0);
    input_menu_setting(BIND_SET_KEYBOARD, 97, 2, 2);                                         // no such player
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(slot_of("joy1button1"), BIND_MOVE_LEFT);
    EXPECT_EQ(slot_of("key97"), BIND_NONE);
    EXPECT_EQ(input_bound_key_count, 0);
}

} // namespace
