/*
 * Starts the game through the shell in a temporary folder and collects its exit code and trace
 * lines, which Events and TimeOf then pick apart. The other helpers prepare what such a run needs:
 * script lines, a settings folder handed over through the environment, and a data tree made of
 * symbolic links in which one file can be replaced. EnterWithBrokenFile chains them: build the
 * tree, run the game in it, remove the tree. Picture reads PNG files into packed colours.
 */
#include "support/game_run.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

GameRun GameRun::Start(const std::string& binary, const std::string& script,
                       const std::string& extraArgs, const std::string& workingDir,
                       const std::string& environment) {
    static int counter = 0;
    GameRun run;
    // The process id keeps test programs running side by side apart, the counter keeps the runs
    // within one program apart; remove_all clears what an earlier process with the same id may
    // have left.
    run.folder = (fs::temp_directory_path() /
                  ("dodoree-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                     .string();
    fs::remove_all(run.folder);
    fs::create_directories(run.folder + "/shots");
    // The unnamed stream closes at the end of the statement, so the script is on disk before the
    // game starts.
    std::ofstream(run.folder + "/script.txt") << script;
    std::string dir = workingDir.empty() ? std::string(DODOREE_BUILD_DIR) : workingDir;
    // environment stands after the folder's own assignments because the shell lets the later of
    // two assignments to one name win.
    std::string command =
        "cd '" + dir + "' && XDG_CONFIG_HOME='" + run.folder + "/config' XDG_DATA_HOME='" +
        run.folder + "/data' XDG_RUNTIME_DIR='" + run.folder + "' XDG_PICTURES_DIR='" + run.folder +
        "/pictures' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + environment + " '" + binary +
        "' --headless --script '" + run.folder + "/script.txt' --trace '" + run.folder +
        "/trace.txt' --shots '" + run.folder + "/shots' " + extraArgs + " >'" + run.folder +
        "/output.txt' 2>&1";
    int status = std::system(command.c_str());
    // -1 also covers a shell that could not be started or was ended by a signal.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream trace(run.folder + "/trace.txt");
    std::string line;
    while (std::getline(trace, line)) run.trace.push_back(line);
    return run;
}

std::vector<std::string> GameRun::Events(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : trace) {
        size_t space = line.find(' ');
        // The prefix is compared right after the first space: "1500 enter 3" matches "enter". A
        // line without a space is skipped.
        if (space != std::string::npos && line.compare(space + 1, prefix.size(), prefix) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

uint32_t GameRun::TimeOf(const std::string& line) {
    // strtoul stops at the first character that is no digit, so "1500 enter 3" gives 1500; a line
    // without a leading number gives 0.
    return static_cast<uint32_t>(std::strtoul(line.c_str(), nullptr, 10));
}

Picture Picture::Load(const std::string& path) {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // The format must be set before PNG_IMAGE_SIZE, which depends on it. libpng converts other
    // kinds of PNG to these three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without padding, which the i * 3 indexing below relies on. The
    // size is filled in only after this succeeds, so a failed read gives a 0 by 0 picture.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        // The bytes 0x12, 0x34, 0x56 become 0x00123456.
        picture.pixels[i] =
            (uint32_t{rgb[i * 3]} << 16) | (uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
    }
    return picture;
}

std::string At(uint32_t ms, const std::string& command) {
    return "at " + std::to_string(ms) + " " + command + "\n";
}

std::string SettingsEnvironment(const std::string& name, const std::string& content) {
    namespace fs = std::filesystem;
    const fs::path config = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::create_directories(config / "Meridak");
    std::ofstream(config / "Meridak/Dodoree.conf") << content;
    return "XDG_CONFIG_HOME='" + config.string() + "'";
}

std::string LinkedDataTreeWith(const std::string& name, const std::string& file,
                               const std::string* content) {
    namespace fs = std::filesystem;
    const std::string folder = LinkedDataTree(name);
    const fs::path path = fs::path(folder) / "Data" / file;
    // The link has to go first: opening it for writing would follow it and overwrite the file in
    // the build tree.
    fs::remove(path);
    if (content != nullptr) std::ofstream(path, std::ios::binary) << *content;
    return folder;
}

GameRun EnterWithBrokenFile(const std::string& game, const std::string& enterArguments,
                            const std::string& file, const std::string* content) {
    const std::string folder = LinkedDataTreeWith("dodoree-broken", file, content);
    // The answer is scripted only for a removed file; with replaced content the script holds just
    // the end at 3000 ms.
    GameRun run = GameRun::Start(
        game, std::string(content == nullptr ? "answer Cancel\n" : "") + "end 3000\n",
        enterArguments, folder);
    // remove_all deletes the links themselves and does not follow them into the build tree.
    std::filesystem::remove_all(folder);
    return run;
}

std::string LinkedDataTree(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    // A second call with the same name in one process replaces the first tree, so trees needed
    // together must have different names.
    fs::remove_all(root);
    const fs::path built = fs::path(DODOREE_BUILD_DIR) / "Data";
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        if (!entry.is_regular_file()) continue;
        const fs::path to = root / "Data" / fs::relative(entry.path(), built);
        fs::create_directories(to.parent_path());
        // A link's target is resolved from the folder the link lies in, so DODOREE_BUILD_DIR has
        // to be an absolute path.
        fs::create_symlink(entry.path(), to);
    }
    return root.string();
}
