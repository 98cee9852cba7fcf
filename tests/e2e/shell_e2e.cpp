// The whole program under X: start-up log, orderly shut-down on SIGTERM, and a start that
// cannot go on (no display, no GL, no asset folder) telling the player why in one line.

#include "tests/e2e/x_session.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char WINDOWED_CONFIG[] = "#console\nrender_fullscreen 0\n";

TEST(ProgramShell, StartsLogsAndQuitsOnSigterm)
{
    TempDir root;
    root.write("run/config.cfg", WINDOWED_CONFIG);
    make_empty_asset_folder(root, "styles");
    make_empty_asset_folder(root, "menu");
    std::unique_ptr<GameProcess> started = start_game(root.file("run"));
    ASSERT_TRUE(started);
    GameProcess &game = *started;
    ASSERT_TRUE(game.wait_for_log("[init] done init_game")) << game.log();

    std::string log = game.log();
    size_t start = 0;
    std::vector<std::string> lines;
    for (size_t nl; (nl = log.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(log.substr(start, nl - start));
    }
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("*** ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("*** ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("[console] v1.33 log started ", 0), 0u);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], root.path()) << "the base folder is the working folder cut at its last '/'";

    game.signal(SIGTERM);
    EXPECT_EQ(game.wait_exit(), 0);
    std::string config = root.read("run/config.cfg");
    EXPECT_EQ(config.rfind("#console\n", 0), 0u);
    EXPECT_NE(config.find("\nrender_fullscreen 0.000000\n"), std::string::npos);
    EXPECT_NE(game.log().find("[init] done free_game"), std::string::npos);
}

// A start that could not go on leaves exactly one line on standard error holding every
// one of texts, and no escape code on either stream (no text-mode video driver drew).
void expect_one_line_telling(const GameProcess &game, const std::vector<std::string> &texts)
{
    const std::string err = game.err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(!err.empty() && err.back() == '\n') << err;
    for (const std::string &text : texts) {
        EXPECT_NE(err.find(text), std::string::npos) << "no \"" << text << "\" in: " << err;
    }
    EXPECT_EQ(err.find('\x1b'), std::string::npos);
    EXPECT_EQ(game.out().find('\x1b'), std::string::npos) << game.out().size() << " bytes on standard output";
}

// The log of a game in root/run, by the absolute path the program names.
std::string log_path(const TempDir &root)
{
    return (std::filesystem::canonical(root.file("run")) / "console.txt").string();
}

// A display number no X server holds: neither its socket nor its lock file is there.
std::string absent_display()
{
    for (int n = 1000; n < 2000; n++) {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + number) &&
            !std::filesystem::exists("/tmp/.X" + number + "-lock")) {
            return ":" + number;
        }
    }
    return "";
}

// The variables that steer SDL's choice of video driver and display: the program's own
// choice is under test, not the test environment's.
std::vector<std::string> display_env(const std::string &display)
{
    return {"DISPLAY=" + display, "SDL_VIDEODRIVER"};
}

TEST(ProgramShell, WithoutADisplayTellsWhyInOneLine)
{
    TempDir root;
    root.write("run/config.cfg", WINDOWED_CONFIG);
    make_empty_asset_folder(root, "styles");
    make_empty_asset_folder(root, "menu");
    const std::string display = absent_display();
    ASSERT_FALSE(display.empty());
    GameProcess game(root.file("run"), display_env(display), GLIMMERFALL_BIN, true);
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.wait_exit(), -1) << "SDL cannot start: -1, as ever";
    expect_one_line_telling(game, {"SDL_Init failed: "});
    EXPECT_TRUE(std::regex_search(game.err(), std::regex("SDL_Init failed: [^\n]+"))) << "SDL's own words follow";
}

// An X server of its own, on the first free display, without the GLX extension: SDL
// opens the display but finds no GL visual.
class XServerWithoutGl {
public:
    XServerWithoutGl()
    {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-extension", "GLX", "-nolisten", "tcp", "-noreset",
                   "-screen", "0", "640x480x24", (char *)nullptr);
            _exit(127);
        }
        close(fds[1]);
        read_display(fds[0]);
        close(fds[0]);
    }
    ~XServerWithoutGl()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // ":N", or "" when the server did not come up.
    const std::string &display() const { return display_; }

private:
    // Xvfb writes its display number and a newline once it takes clients.
    void read_display(int fd)
    {
        std::string number;
        pollfd ready{fd, POLLIN, 0};
        for (auto start = XClock::now(); seconds_since(start) < 30.0;) {
            if (poll(&ready, 1, 100) <= 0) {
                continue;
            }
            char c;
            if (read(fd, &c, 1) != 1) {
                return;   // the server ended
            }
            if (c == '\n') {
                display_ = ":" + number;
                return;
            }
            number += c;
        }
    }

    pid_t pid_ = -1;
    std::string display_;
};

TEST(ProgramShell, WithoutGlTellsWhyAndWhereTheLogIs)
{
    TempDir root;
    root.write("run/config.cfg", WINDOWED_CONFIG);
    make_empty_asset_folder(root, "styles");
    make_empty_asset_folder(root, "menu");
    XServerWithoutGl server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb without GLX did not start";
    GameProcess game(root.file("run"), display_env(server.display()), GLIMMERFALL_BIN, true);
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.wait_exit(), 1);
    expect_one_line_telling(game, {"[zwin] SDL_SetVideoMode failed: ", log_path(root)});
    EXPECT_NE(game.log().find("\n*** [zwin] SDL_SetVideoMode failed: "), std::string::npos) << game.log();
}

TEST(ProgramShell, WithoutAnAssetFolderTellsWhyBeforeTheWindowOpens)
{
    const std::string folders[] = {"styles", "menu"};
    for (const std::string &missing : folders) {
        TempDir root;
        root.write("run/config.cfg", WINDOWED_CONFIG);
        for (const std::string &folder : folders) {
            if (folder != missing) {
                make_empty_asset_folder(root, folder);
            }
        }
        std::unique_ptr<GameProcess> started = start_game(root.file("run"), {}, true);
        ASSERT_TRUE(started) << missing;
        GameProcess &game = *started;
        EXPECT_EQ(game.wait_exit(), 1) << missing;
        const std::string folder = "../" + missing + "/";
        expect_one_line_telling(game, {"no asset folder " + folder, log_path(root)});
        const std::string log = game.log();
        EXPECT_NE(log.find("\n*** [shell] no asset folder " + folder), std::string::npos) << log;
        EXPECT_EQ(log.find("[zwin] Setting video mode"), std::string::npos) << log;
    }
}

} // namespace
