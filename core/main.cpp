// main.cpp -- the program's entry: brings up SDL, the pool and the log, lets the life
// cycle build the game, runs the main loop and tears everything down in order.

#include "core/con.h"
#include "core/file.h"
#include "core/mem.h"
#include "core/shell.h"
#include "game/frame.h"
#include "game/lifecycle.h"
#include "game/settings.h"
#include "platform/input.h"
#include "platform/zwin.h"

#include <SDL.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// The only video driver asked for, unless the player names one in SDL_VIDEODRIVER:
// without a display SDL 1.2 would fall back to a text-mode driver (caca, aalib) that
// fills the terminal with escape codes and then cannot give GL anyway.
static const char MAIN_VIDEO_DRIVER[] = "x11";
// Exit status of a start refused before the window opens, as the window layer's.
constexpr int MAIN_START_FAILED = 1;

// Drains SDL's queue. Keys and the mouse are sampled by the input timer, so every
// event but focus and quit is discarded.
static void main_poll_events(void)
{
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_ACTIVEEVENT) {
            if (event.active.gain && g_app_iconified) {
                g_app_iconified = 0;
                restart(nullptr, nullptr);
                SDL_ShowCursor(0);
            }
        } else if (event.type == SDL_QUIT) {
            g_app_quit = 1;
        }
    }
}

// The asset tree one folder above the working folder: without "../styles" and "../menu"
// the game would run on with nothing to show. Returns 0 (logged and told) when one is
// not a folder.
static int main_asset_folders_present(void)
{
    init_asset_dirs();
    const char *folders[] = {g_styles_dir, g_menu_dir};
    for (const char *folder : folders) {
        struct stat st;
        int found = stat(folder, &st) == 0;
        if (found && S_ISDIR(st.st_mode)) {
            continue;
        }
        const char *why = found ? "not a folder" : strerror(errno);
        con_printf("*** [shell] no asset folder %s: %s", folder, why);
        shell_fatal("shell", "no asset folder %s beside the working folder: %s", folder, why);
        return 0;
    }
    return 1;
}

int main(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    setenv("SDL_VIDEODRIVER", MAIN_VIDEO_DRIVER, 0);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        // The log is not open yet: the terminal is the only place to say it.
        shell_fatal("shell", "SDL_Init failed: %s", SDL_GetError());
        return -1;
    }
    atexit(SDL_Quit);
    mem_hold_heap();
    g_app_quit = 0;
    g_app_iconified = 0;
    mem_init();

    char cwd[SHELL_BASE_DIR_SIZE];
    shell_set_base_dir(getcwd(cwd, sizeof(cwd)));
    log2file("log2file", "console.txt");
    con_printf("%s", g_base_dir);
    if (!main_asset_folders_present()) {
        log2file("log2file", nullptr);
        return MAIN_START_FAILED;
    }

    zwin_list_modes();
    init_game();

    Uint16 ramp[ZWIN_GAMMA_SIZE];
    zwin_gamma_ramp(g_render_brightness, ramp);
    SDL_SetGammaRamp(ramp, ramp, ramp);
    SDL_ShowCursor(0);

    while (!g_app_quit) {
        main_poll_events();
        // Nothing was due: yield the core instead of spinning on the clock.
        if (!game_frame_main()) {
            SDL_Delay(1);
        }
    }

    g_app_quit = 1;
    input_shutdown();
    free_game();
    SDL_Quit();
    log2file("log2file", nullptr);
    return 0;
}
