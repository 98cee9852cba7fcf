// bind.cpp -- the bindings of keys, mouse and joysticks to the players' named targets:
// the bind command, "bindwin32.cfg" (with the shipped defaults for what it leaves
// unbound) and the controls page.

#include "platform/bind.h"
#include "platform/input.h"

#include "core/con.h"
#include "core/file.h"
#include "core/lang.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

float g_mouse_speed = 1.0f;
char g_bind_texts[BIND_TEXT_COUNT][BIND_TEXT_SIZE];

static const char BIND_FILE[] = "bindwin32.cfg";
static const char BIND_FILE_TEMP[] = "bindwin32.cfg.tmp";

// Set once "bindwin32.cfg" was read (or found missing) in this run: only then are the
// bindings in memory the player's.
static int bind_loaded;

// Target names by index; the unreached target has none.
static const char *const BIND_TARGET_NAMES[BIND_TARGET_COUNT] = {
    "move_left", "move_right", "move_forward", "move_back",
    "fire_left", "fire_right", "fire_forward", "fire_back",
    "fire_only", "smartbomb", nullptr, "pause",
    "move_left_2", "move_right_2", "move_forward_2", "move_back_2",
    "fire_left_2", "fire_right_2", "fire_forward_2", "fire_back_2",
    "fire_only_2", "smartbomb_2", nullptr, "pause_2",
};

// The controls page's rows: the target of each action, within a player's twelve.
static const int BIND_ACTION_TARGETS[BIND_ACTIONS] = {
    BIND_MOVE_FORWARD, BIND_MOVE_BACK, BIND_MOVE_LEFT, BIND_MOVE_RIGHT,
    BIND_FIRE_FORWARD, BIND_FIRE_BACK, BIND_FIRE_LEFT, BIND_FIRE_RIGHT,
    BIND_FIRE_ONLY, BIND_SMARTBOMB, BIND_PAUSE,
};

constexpr int BIND_ACTION_MOUSE_FIRST = 8;   // mouse buttons bind only fire only, smart bomb and pause

// Every slot by one number, for the table of default targets: the keys, the two mouse
// axes, the mouse buttons, then each joystick's buttons and axis directions.
constexpr int BIND_SLOT_MOUSE_FIRST = INPUT_KEY_COUNT;
constexpr int BIND_SLOT_MOUSE_BUTTON_FIRST = BIND_SLOT_MOUSE_FIRST + 2;
constexpr int BIND_SLOT_JOY_FIRST = BIND_SLOT_MOUSE_BUTTON_FIRST + INPUT_MOUSE_BUTTONS;
constexpr int BIND_SLOTS_PER_JOY = INPUT_JOY_BUTTONS + INPUT_JOY_DPADS;
constexpr int BIND_SLOT_COUNT = BIND_SLOT_JOY_FIRST + INPUT_MAX_JOYSTICKS * BIND_SLOTS_PER_JOY;

// The kinds of device, as the controls page groups them: an action that the file binds on
// one kind keeps that kind's bindings and gets the defaults of the other kinds.
constexpr int BIND_DEVICE_KEYS = 0;
constexpr int BIND_DEVICE_MOUSE = 1;       // axes and buttons
constexpr int BIND_DEVICE_JOYSTICK = 2;    // every joystick's buttons and axis directions
constexpr int BIND_DEVICES = 3;

static const char BIND_DEFAULTS_TAKEN[] = "[input] bindwin32.cfg left unbound, defaults taken:";
// Room kept at the end of that line for the count of the names that do not fit.
constexpr size_t BIND_MORE_ROOM = sizeof(" and 99 more") - 1;

void input_register_config(void)
{
    // A new run: whatever bindings are in memory are not yet the player's.
    bind_loaded = 0;
    g_mouse_speed = 1.0f;
    con_add_float_var("mouse_speed", &g_mouse_speed, nullptr);
    con_add_command("bind", -1, input_cmd_bind);
}

int bind_target(const char *name)
{
    for (int t = 0; name && t < BIND_TARGET_COUNT; t++) {
        if (BIND_TARGET_NAMES[t] && strcasecmp(name, BIND_TARGET_NAMES[t]) == 0) {
            return t;
        }
    }
    con_printf("Unknown BIND target '%s'", name ? name : "");
    return BIND_NONE;
}

const char *bind_target_name(int target)
{
    return target >= 0 && target < BIND_TARGET_COUNT ? BIND_TARGET_NAMES[target] : nullptr;
}

int bind_action_index(int target, int player)
{
    if (player < 0 || player >= INPUT_PLAYERS || target < player * BIND_PER_PLAYER ||
        target >= (player + 1) * BIND_PER_PLAYER) {
        return -1;
    }
    for (int a = 0; a < BIND_ACTIONS; a++) {
        if (BIND_ACTION_TARGETS[a] == target - player * BIND_PER_PLAYER) {
            return a;
        }
    }
    return -1;
}

// The whole of text as a decimal number from 0 to max; -1 for anything else (no digits,
// other characters, too large).
static int bind_parse_number(const char *text, int max)
{
    if (!*text) {
        return -1;
    }
    int value = 0;
    for (const char *c = text; *c; c++) {
        if (*c < '0' || *c > '9') {
            return -1;
        }
        value = value * 10 + (*c - '0');
        if (value > max) {
            return -1;
        }
    }
    return value;
}

static BindSlot *bind_lookup_joystick(const char *entity)
{
    const char *digits = entity + 3;   // past "joy"
    int n = 0;
    int length = 0;
    while (digits[length] >= '0' && digits[length] <= '9') {
        if (n <= INPUT_MAX_JOYSTICKS) {
            n = n * 10 + (digits[length] - '0');
        }
        length++;
    }
    if (length == 0 || n < 1 || n > INPUT_MAX_JOYSTICKS) {
        return nullptr;
    }
    // The rest begins after one digit for joysticks 1..9 and after two for 10..16.
    const char *rest = digits + (n <= 9 ? 1 : 2);
    InputJoystick &j = input_joysticks[n - 1];
    if (strncmp(rest, "button", 6) == 0) {
        int m = bind_parse_number(rest + 6, INPUT_JOY_BUTTONS);
        return m >= 1 ? &j.button_slot[m - 1] : nullptr;
    }
    if (strncmp(rest, "dpad", 4) == 0) {
        int m = bind_parse_number(rest + 4, INPUT_JOY_DPADS);
        return m >= 1 ? &j.dpad_slot[m - 1] : nullptr;
    }
    return nullptr;
}

static BindSlot *bind_lookup_slot(const char *entity)
{
    if (strcmp(entity, "mouseaxis1") == 0) {
        return &input_mouse_axis_slots[0];
    }
    if (strcmp(entity, "mouseaxis2") == 0) {
        return &input_mouse_axis_slots[1];
    }
    if (strncmp(entity, "mousebutton", 11) == 0) {
        int b = bind_parse_number(entity + 11, INPUT_MOUSE_BUTTONS);
        return b >= 1 ? &input_mouse_button_slots[b - 1] : nullptr;
    }
    if (strncmp(entity, "joy", 3) == 0) {
        return bind_lookup_joystick(entity);
    }
    if (strncmp(entity, "key", 3) == 0) {
        int code = bind_parse_number(entity + 3, INPUT_KEY_COUNT - 1);
        return code >= 0 ? &input_key_slots[code] : nullptr;
    }
    return nullptr;
}

std::atomic<int> *input_bind_lookup(const char *entity)
{
    BindSlot *slot = entity ? bind_lookup_slot(entity) : nullptr;
    if (!slot) {
        con_printf("*** [input] Unknown BIND entity %s", entity ? entity : "");
    }
    return slot;
}

// The slot and target of a bind command's arguments (entity, target); null when they bind
// nothing: another count than two is ignored silently, unknown names are logged.
static BindSlot *bind_parse_args(int argc, char **argv, int *target)
{
    if (argc != 2) {
        return nullptr;
    }
    BindSlot *slot = input_bind_lookup(argv[0]);
    *target = bind_target(argv[1]);
    return *target == BIND_NONE ? nullptr : slot;
}

void input_cmd_bind(int argc, char **argv)
{
    int target = BIND_NONE;
    BindSlot *slot = bind_parse_args(argc, argv, &target);
    if (!slot) {
        return;
    }
    slot->store(target);
    if (slot >= input_key_slots && slot < input_key_slots + INPUT_KEY_COUNT) {
        input_bound_keys_add((int)(slot - input_key_slots));
    }
}

// Only "bind" lines of "bindwin32.cfg" run. Any other console line there would run in
// the middle of the input's start: a setting such as "render_fullscreen" would restart
// the video, and with it the input, from inside input_open_devices.
static int bind_line_filter(const char *path, int line_number, const char *line)
{
    static const char BIND_COMMAND[] = "bind";
    // The console's own rule for where a line's first word starts and ends.
    const char *word = line + strspn(line, " \"");
    size_t length = strcspn(word, " \"");
    if (length == sizeof(BIND_COMMAND) - 1 && strncasecmp(word, BIND_COMMAND, length) == 0) {
        return 1;
    }
    con_printf("*** [input] %s line %d is not a binding, skipped: %s", path, line_number, line);
    return 0;
}

// The slot numbered index, 0 to BIND_SLOT_COUNT - 1.
static BindSlot *bind_slot_at(int index)
{
    if (index < BIND_SLOT_MOUSE_FIRST) {
        return &input_key_slots[index];
    }
    if (index < BIND_SLOT_MOUSE_BUTTON_FIRST) {
        return &input_mouse_axis_slots[index - BIND_SLOT_MOUSE_FIRST];
    }
    if (index < BIND_SLOT_JOY_FIRST) {
        return &input_mouse_button_slots[index - BIND_SLOT_MOUSE_BUTTON_FIRST];
    }
    InputJoystick &j = input_joysticks[(index - BIND_SLOT_JOY_FIRST) / BIND_SLOTS_PER_JOY];
    int m = (index - BIND_SLOT_JOY_FIRST) % BIND_SLOTS_PER_JOY;
    return m < INPUT_JOY_BUTTONS ? &j.button_slot[m] : &j.dpad_slot[m - INPUT_JOY_BUTTONS];
}

static int bind_slot_device(int index)
{
    return index < BIND_SLOT_MOUSE_FIRST ? BIND_DEVICE_KEYS
           : index < BIND_SLOT_JOY_FIRST ? BIND_DEVICE_MOUSE
                                         : BIND_DEVICE_JOYSTICK;
}

// The number of a slot that input_bind_lookup handed out; -1 for any other pointer.
static int bind_slot_index(const BindSlot *slot)
{
    for (int i = 0; i < BIND_SLOT_COUNT; i++) {
        if (bind_slot_at(i) == slot) {
            return i;
        }
    }
    return -1;
}

// One line of the shipped bindings into defaults, split as the console splits a command
// line and parsed as the bind command parses its arguments.
static void bind_read_default_line(char *line, int *defaults)
{
    static const char COMMAND_DELIMITERS[] = " \"";
    static const char ARG_DELIMITERS[] = " \t\n";
    char *cursor = line;
    const char *command = con_token(&cursor, COMMAND_DELIMITERS);
    if (!command || strcasecmp(command, "bind") != 0) {
        con_printf("*** [input] default bindings: not a binding, skipped: %s", command ? command : "");
        return;
    }
    char *argv[3] = {};
    int argc = 0;
    char *save = nullptr;
    for (char *arg = strtok_r(cursor, ARG_DELIMITERS, &save); arg && argc < 3;
         arg = strtok_r(nullptr, ARG_DELIMITERS, &save)) {
        argv[argc++] = arg;
    }
    int target = BIND_NONE;
    int index = bind_slot_index(bind_parse_args(argc, argv, &target));
    if (index >= 0) {
        defaults[index] = target;
    }
}

// The default target of every slot, from the shipped file embedded in the program: the
// one source of the defaults, so they cannot drift from the file a new player gets.
static void bind_read_defaults(int *defaults)
{
    for (int i = 0; i < BIND_SLOT_COUNT; i++) {
        defaults[i] = BIND_NONE;
    }
    for (const char *text = g_bind_defaults_text; *text;) {
        size_t length = strcspn(text, "\n");
        char line[CON_LINE_SIZE];
        if (length >= sizeof(line)) {
            con_printf("*** [input] default bindings: a line longer than %d characters, skipped", CON_LINE_SIZE - 1);
        } else {
            memcpy(line, text, length);
            line[length] = '\0';
            str_strip_eol(line);
            if (line[0] && line[0] != '#') {
                bind_read_default_line(line, defaults);
            }
        }
        text += length;
        text += *text == '\n';
    }
}

// One line naming the actions that took defaults, in target order and as the file names
// them; the names that would pass the console's line are counted instead.
static void bind_log_defaults_taken(const int *taken)
{
    char line[CON_LINE_SIZE];
    size_t length = (size_t)snprintf(line, sizeof(line), "%s", BIND_DEFAULTS_TAKEN);
    int named = 0;
    int more = 0;
    for (int t = 0; t < BIND_TARGET_COUNT; t++) {
        if (!taken[t]) {
            continue;
        }
        const char *name = BIND_TARGET_NAMES[t];
        size_t size = strlen(name) + 1;
        if (more == 0 && length + size + BIND_MORE_ROOM < sizeof(line)) {
            snprintf(line + length, sizeof(line) - length, " %s", name);
            length += size;
            named++;
        } else {
            more++;
        }
    }
    if (named + more == 0) {
        return;
    }
    if (more > 0) {
        snprintf(line + length, sizeof(line) - length, " and %d more", more);
    }
    con_printf("%s", line);
}

// A file cut short (a full disk, a crash of another writer) loses lines, and a player who
// moved a key on the controls page may have left an action without one. Every action
// with nothing bound on a kind of device takes the defaults of that kind, but only into
// slots the file left free: a slot the file gave another action, as a key moved on the
// controls page, stays with it.
static void bind_fill_defaults(void)
{
    int defaults[BIND_SLOT_COUNT];
    bind_read_defaults(defaults);
    // What the file bound, taken before any default goes in: two defaults of one action
    // on one kind (both shoulder buttons bomb) both go in.
    int bound[BIND_TARGET_COUNT][BIND_DEVICES] = {};
    for (int i = 0; i < BIND_SLOT_COUNT; i++) {
        int target = bind_slot_at(i)->load();
        if (target >= 0 && target < BIND_TARGET_COUNT) {
            bound[target][bind_slot_device(i)] = 1;
        }
    }
    int taken[BIND_TARGET_COUNT] = {};
    for (int i = 0; i < BIND_SLOT_COUNT; i++) {
        int target = defaults[i];
        BindSlot *slot = bind_slot_at(i);
        if (target == BIND_NONE || bound[target][bind_slot_device(i)] || slot->load() != BIND_NONE) {
            continue;
        }
        slot->store(target);
        if (bind_slot_device(i) == BIND_DEVICE_KEYS) {
            input_bound_keys_add(i);
        }
        taken[target] = 1;
    }
    bind_log_defaults_taken(taken);
}

void input_load_binds(void)
{
    input_clear_slots();
    // A missing file binds nothing (play.sh gives a new player the shipped file); one that
    // was read, even empty or cut short, gets the defaults for what it left unbound.
    const int read = con_exec_file_lines(BIND_FILE, bind_line_filter) == 0;
    if (read) {
        bind_fill_defaults();
    }
    // A file that exists but cannot be read is not the player's empty set of bindings:
    // it must not be written over at the next stop.
    if (read || file_exists_size(BIND_FILE) < 0) {
        bind_loaded = 1;
    }
}

// One "BIND" line for a bound slot; 0, or -1 when the write failed.
static int bind_write_slot(FILE *f, const BindSlot &slot, const char *entity)
{
    const char *target = bind_target_name(slot.load());
    if (!target) {
        return 0;
    }
    return fprintf(f, "BIND %s %s\n", entity, target) < 0 ? -1 : 0;
}

static int bind_write_lines(FILE *f)
{
    int bad = 0;
    char entity[32];
    bad |= bind_write_slot(f, input_mouse_axis_slots[0], "mouseaxis1");
    bad |= bind_write_slot(f, input_mouse_axis_slots[1], "mouseaxis2");
    for (int b = 0; b < INPUT_MOUSE_BUTTONS; b++) {
        snprintf(entity, sizeof(entity), "mousebutton%d", b + 1);
        bad |= bind_write_slot(f, input_mouse_button_slots[b], entity);
    }
    for (int n = 0; n < INPUT_MAX_JOYSTICKS; n++) {
        const InputJoystick &j = input_joysticks[n];
        for (int m = 0; m < INPUT_JOY_BUTTONS; m++) {
            snprintf(entity, sizeof(entity), "joy%dbutton%d", n + 1, m + 1);
            bad |= bind_write_slot(f, j.button_slot[m], entity);
        }
        for (int m = 0; m < INPUT_JOY_DPADS; m++) {
            snprintf(entity, sizeof(entity), "joy%ddpad%d", n + 1, m + 1);
            bad |= bind_write_slot(f, j.dpad_slot[m], entity);
        }
    }
    for (int code = 0; code < INPUT_KEY_COUNT; code++) {
        snprintf(entity, sizeof(entity), "key%d", code);
        bad |= bind_write_slot(f, input_key_slots[code], entity);
    }
    return bad;
}

void input_write_binds(void)
{
    if (!bind_loaded) {
        return;
    }
    // Written beside the old file and renamed over it: a crash mid-write loses nothing.
    FILE *f = file_open(BIND_FILE_TEMP, "w");
    if (!f) {
        con_printf(" *** failed to write bindwin32.cfg");
        return;
    }
    int bad = bind_write_lines(f);
    bad |= fflush(f) != 0;
    bad |= ferror(f) != 0;
    bad |= fclose(f) != 0;
    if (bad || rename(BIND_FILE_TEMP, BIND_FILE) != 0) {
        remove(BIND_FILE_TEMP);
        con_printf(" *** failed to write bindwin32.cfg");
        return;
    }
    con_printf("[input] wrote bindwin32.cfg");
}

// Appends piece to a controls-page text, cutting at BIND_TEXT_SIZE - 1 characters.
static void bind_text_append(char *text, const char *piece)
{
    size_t length = strlen(text);
    size_t room = BIND_TEXT_SIZE - 1 - length;
    size_t n = strlen(piece);
    if (n > room) {
        n = room;
    }
    memcpy(text + length, piece, n);
    text[length + n] = '\0';
}

// A numbered device input (button or direction M): "<label> M" first, " & M" after.
static void bind_describe_numbered(const BindSlot &slot, int player, int label, int m)
{
    int action = bind_action_index(slot.load(), player);
    if (action < 0) {
        return;
    }
    char *text = g_bind_texts[action];
    char piece[BIND_TEXT_SIZE];
    if (!text[0]) {
        snprintf(piece, sizeof(piece), "%s %d", menu_text(label), m);
    } else {
        snprintf(piece, sizeof(piece), " & %d", m);
    }
    bind_text_append(text, piece);
}

void input_describe_binds(int set, int player)
{
    for (char *text : g_bind_texts) {
        text[0] = '\0';
    }
    if (set == BIND_SET_JOYSTICK) {
        for (int n = 0; n < input_joystick_count; n++) {
            const InputJoystick &j = input_joysticks[n];
            for (int m = 0; m < INPUT_JOY_BUTTONS; m++) {
                bind_describe_numbered(j.button_slot[m], player, LANG_TEXT_BUTTON, m + 1);
            }
            for (int m = 0; m < INPUT_JOY_DPADS; m++) {
                bind_describe_numbered(j.dpad_slot[m], player, LANG_TEXT_DIRECTION, m + 1);
            }
        }
    } else {
        if (set == BIND_SET_MOUSE) {
            for (int b = 0; b < INPUT_MOUSE_BUTTONS; b++) {
                bind_describe_numbered(input_mouse_button_slots[b], player, LANG_TEXT_BUTTON, b + 1);
            }
        }
        for (int code = 0; code < INPUT_KEY_COUNT; code++) {
            int action = bind_action_index(input_key_slots[code].load(), player);
            if (action < 0) {
                continue;
            }
            char *text = g_bind_texts[action];
            if (text[0]) {
                bind_text_append(text, " & ");
            }
            bind_text_append(text, input_key_names[code]);
        }
    }
    for (char *text : g_bind_texts) {
        if (!text[0]) {
            bind_text_append(text, menu_text(LANG_TEXT_UNBOUND));
        }
    }
}

// Unbinds every slot of the list that holds target.
static void bind_clear_target(BindSlot *slots, int count, int target)
{
    for (int i = 0; i < count; i++) {
        if (slots[i].load() == target) {
            slots[i].store(BIND_NONE);
        }
    }
}

void input_menu_setting(int set, int code, int action, int player)
{
    if (action < 0 || action >= BIND_ACTIONS || player < 0 || player >= INPUT_PLAYERS) {
        return;
    }
    BindSlot *slot = nullptr;
    char entity[32];
    if (set == BIND_SET_JOYSTICK) {
        if (code < INPUT_CODE_JOYSTICK) {
            return;
        }
        int n = code / INPUT_CODE_JOYSTICK;
        int low = code % INPUT_CODE_JOYSTICK;
        if (n > INPUT_MAX_JOYSTICKS || low == 0) {
            return;
        }
        InputJoystick &j = input_joysticks[n - 1];
        if (low < INPUT_CODE_DPAD) {
            if (low > INPUT_JOY_BUTTONS) {
                return;
            }
            slot = &j.button_slot[low - 1];
            snprintf(entity, sizeof(entity), "joy%dbutton%d", n, low);
        } else {
            int d = low / INPUT_CODE_DPAD;
            if (d > INPUT_JOY_DPADS) {
                return;
            }
            slot = &j.dpad_slot[d - 1];
            snprintf(entity, sizeof(entity), "joy%ddpad%d", n, d);
        }
    } else {
        if (code < 0 || code >= INPUT_CODE_JOYSTICK) {
            return;
        }
        if (code >= INPUT_CODE_MOUSE && code < INPUT_CODE_MOUSE + INPUT_MOUSE_BUTTONS) {
            if (set != BIND_SET_MOUSE || action < BIND_ACTION_MOUSE_FIRST) {
                return;
            }
            slot = &input_mouse_button_slots[code - INPUT_CODE_MOUSE];
            snprintf(entity, sizeof(entity), "mousebutton%d", code - INPUT_CODE_MOUSE + 1);
        } else {
            if (code >= INPUT_KEY_COUNT) {
                return;
            }
            slot = &input_key_slots[code];
            snprintf(entity, sizeof(entity), "key%d", code);
        }
    }
    int target = player * BIND_PER_PLAYER + BIND_ACTION_TARGETS[action];
    const char *name = bind_target_name(target);
    con_printf("[input] menu setting %s %s", entity, name ? name : "");

    if (set == BIND_SET_JOYSTICK) {
        for (InputJoystick &j : input_joysticks) {
            bind_clear_target(j.button_slot, INPUT_JOY_BUTTONS, target);
            bind_clear_target(j.dpad_slot, INPUT_JOY_DPADS, target);
        }
    } else {
        bind_clear_target(input_key_slots, INPUT_KEY_COUNT, target);
        if (set == BIND_SET_MOUSE) {
            bind_clear_target(input_mouse_button_slots, INPUT_MOUSE_BUTTONS, target);
        }
    }
    slot->store(target);
    input_bound_keys_rebuild();
}
