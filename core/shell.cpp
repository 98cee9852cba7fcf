// shell.cpp -- the program shell's state words, the base folder, the frame clock and the
// one line a failed start prints.

#include "core/shell.h"

#include "core/con.h"
#include "core/str.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

int g_app_quit;
int g_app_iconified;
char g_base_dir[SHELL_BASE_DIR_SIZE];
int g_frame_steps;
float g_frame_dt;
float g_fade = -1.0f;

void shell_set_base_dir(const char *cwd)
{
    str_copy_n(g_base_dir, cwd, sizeof(g_base_dir));
    char *slash = strrchr(g_base_dir, '/');
    if (slash) {
        *slash = 0;
    }
}

void shell_fatal(const char *module, const char *fmt, ...)
{
    char cause[CON_LINE_SIZE];
    va_list args;
    va_start(args, fmt);
    vsnprintf(cause, sizeof(cause), fmt, args);
    va_end(args);
    // SDL's and the system's texts are plain lines, but the player's terminal gets
    // exactly one, and no control codes.
    for (char *c = cause; *c; c++) {
        if ((unsigned char)*c < ' ') {
            *c = ' ';
        }
    }
    char line[CON_LINE_SIZE + CON_LOG_PATH_SIZE + 64];
    const char *log_path = con_log_path();
    if (log_path) {
        snprintf(line, sizeof(line), "glimmerfall: [%s] %s; the log is %s\n", module, cause, log_path);
    } else {
        snprintf(line, sizeof(line), "glimmerfall: [%s] %s\n", module, cause);
    }
    fputs(line, stderr);
    fflush(stderr);
}
