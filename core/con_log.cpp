// con_log.cpp -- the console log "console.txt": one line buffer, written and flushed
// line by line so that nothing is lost when the program dies.

#include "core/con.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

constexpr int CON_VERSION_MAJOR = 1;
constexpr int CON_VERSION_MINOR = 33;

// The open log, or null before log2file and after it closed the log.
static FILE *con_log_file;
// The open log's absolute path; empty while none is open.
static char con_log_path_text[CON_LOG_PATH_SIZE];
// One line, shared by every caller: the log is written from the main thread only.
static char con_line[CON_LINE_SIZE];
// Test hook that sees every line.
static con_hook_t con_hook;

void con_set_hook(con_hook_t hook)
{
    con_hook = hook;
}

void con_puts(const char *text)
{
    if (!text) {
        text = "(null)";
    }
    if (con_log_file) {
        fputs(text, con_log_file);
        fputc('\n', con_log_file);
        fflush(con_log_file);
    }
    if (con_hook) {
        con_hook(text);
    }
}

void con_vprintf(const char *fmt, va_list args)
{
    // vsnprintf cuts a longer line at the buffer's end and always terminates it.
    vsnprintf(con_line, sizeof(con_line), fmt, args);
    con_puts(con_line);
}

void con_printf(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    con_vprintf(fmt, args);
    va_end(args);
}

const char *con_log_path(void)
{
    return con_log_file ? con_log_path_text : nullptr;
}

// The name as given when absolute, or when the working directory cannot be read or
// the whole path would not fit.
static void con_remember_log_path(const char *filename)
{
    char cwd[CON_LOG_PATH_SIZE];
    if (filename[0] == '/' || !getcwd(cwd, sizeof(cwd)) ||
        snprintf(con_log_path_text, sizeof(con_log_path_text), "%s/%s", cwd, filename) >= CON_LOG_PATH_SIZE) {
        snprintf(con_log_path_text, sizeof(con_log_path_text), "%s", filename);
    }
}

void log2file(const char *name, const char *filename)
{
    (void)name;
    if (con_log_file) {
        fclose(con_log_file);
        con_log_file = nullptr;
    }
    con_log_path_text[0] = 0;
    if (!filename || !filename[0]) {
        return;
    }
    con_log_file = fopen(filename, "w");
    if (con_log_file) {
        con_remember_log_path(filename);
    }
    time_t now = time(nullptr);
    con_printf("*** Glimmerfall -- arena shooter, levels 101 and up ***");
    con_printf("*** Korvel -- built %s ***", __DATE__);
    con_printf("[console] v%d.%d log started %s", CON_VERSION_MAJOR, CON_VERSION_MINOR, ctime(&now));
}
