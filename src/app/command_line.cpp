/*
 * Turns argv into a CommandLine that says whether to run, print an answer or refuse.
 * ReadCommandLine walks the arguments with getopt_long and passes each value that needs checking
 * to a helper, which returns an empty string when it is good and the text of the refusal when it
 * is not. The first such text ends the scan, so at most one fault is told. getopt_long keeps its
 * place in the globals optind, optarg and optopt, and Fault reads them right after the call that
 * failed.
 */
#include "app/command_line.h"

#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "scene/scene_ids.h"

// The extern declaration in the header gives this array external linkage; a const at namespace
// scope would otherwise stay private to its file.
const char kUsage[] =
    "usage: dodoree [--windowed] [--headless] [--script FILE] [--trace FILE] [--shots DIR]\n"
    "               [--enter SCENE[:PARAM]] [--user N]\n"
    "       dodoree --report[=csv]\n"
    "       dodoree --help | --version\n";

namespace {

// The codes start at 256, above any character, so they cannot clash with the 1, '?' and ':' that
// getopt_long returns itself, nor with an unknown letter it leaves in optopt.
enum Option {
    kWindowed = 256,
    kHeadless,
    kScript,
    kTrace,
    kShots,
    kEnter,
    kUser,
    kHelp,
    kVersion,
    kReport
};

// getopt_long needs the all-zero entry to find the end of the table. Loops over the table meet
// that entry too, so they must allow for its null name.
constexpr option kOptions[] = {
    {"windowed", no_argument, nullptr, kWindowed},
    {"headless", no_argument, nullptr, kHeadless},
    {"script", required_argument, nullptr, kScript},
    {"trace", required_argument, nullptr, kTrace},
    {"shots", required_argument, nullptr, kShots},
    {"enter", required_argument, nullptr, kEnter},
    {"user", required_argument, nullptr, kUser},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"report", optional_argument, nullptr, kReport},
    {nullptr, 0, nullptr, 0},
};

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string Reason(int error) {
    return std::strerror(error);
}

// Plain decimal digits with an optional minus, nothing else (no blanks, no plus, no hex).
bool ParsePlainNumber(const std::string& text, int* value) {
    // For "-12" this is 3 - 1 = 2 digits, and the search below starts at 3 - 2 = 1, just past the
    // minus. A lone "-" leaves 0 digits and is refused. Nine digits at most keep the value within
    // 999,999,999, so stoi cannot overflow an int and throw.
    const size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
    if (digits == 0 || digits > 9) return false;
    if (text.find_first_not_of("0123456789", text.size() - digits) != std::string::npos) {
        return false;
    }
    *value = std::stoi(text);
    return true;
}

std::string CheckScript(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot read the script " + path + ": " + Reason(errno);
    struct stat st;
    // Opening a folder read-only succeeds, so the kind of file has to be tested separately; pipes
    // and devices are refused here as well.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) {
        return "cannot read the script " + path + ": " +
               (S_ISDIR(st.st_mode) ? Reason(EISDIR) : std::string("not a regular file"));
    }
    return "";
}

// 0 when folder is a folder new files can be made in, else the reason.
int FolderFault(const std::string& folder) {
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    // Making a file in a folder takes both write and search permission on it.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

// Checked without making the file: a refused command line leaves nothing behind.
std::string CheckTrace(const std::string& path) {
    int fault = 0;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        // A trace that already exists has to be writable itself; its folder's permissions do not
        // matter then.
        fault = S_ISDIR(st.st_mode) ? EISDIR : ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
    } else if (errno != ENOENT) {
        fault = errno;
    } else {
        // With no file there yet, its folder must let one be made: "logs/t.txt" tests "logs", and
        // a bare "t.txt" has an empty parent, so "." is tested.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        fault = FolderFault(folder.empty() ? "." : folder);
    }
    return fault == 0 ? "" : "cannot write the trace " + path + ": " + Reason(fault);
}

std::string CheckShots(const std::string& folder) {
    const int fault = FolderFault(folder);
    return fault == 0 ? "" : "cannot write shots into " + folder + ": " + Reason(fault);
}

// SCENE or SCENE:PARAM; without PARAM the first the scene takes.
std::string ReadEnter(const std::string& text, LaunchOptions* launch) {
    // Without a colon, find gives npos and the name is the whole text, so the two sizes are equal
    // below. "ID_TITLE:3" gives a name of 8 characters and a parameter read from position 9;
    // "ID_TITLE:" gives an empty parameter, refused as no number.
    const std::string name = text.substr(0, text.find(':'));
    const uint32_t id = SceneIdFromName(name);
    if (id == 0 || id == ID_QUIT) return "unknown scene " + name;
    const SceneParamRange range = CommandParamRange(id);
    int param = range.first;
    if (name.size() < text.size() && !ParsePlainNumber(text.substr(name.size() + 1), &param)) {
        return "the scene parameter of --enter must be a number: " + text;
    }
    if (param < range.first || param > range.last) {
        if (range.noun == nullptr) return name + " takes no parameter";
        return name + " takes " + range.noun + " from " + std::to_string(range.first) + " to " +
               std::to_string(range.last) + ", not " + std::to_string(param);
    }
    // Written only once every check has passed, so a refused value leaves launch as it was.
    launch->firstScene = id;
    launch->firstSceneParam = param;
    return "";
}

std::string ReadUser(const std::string& text, LaunchOptions* launch) {
    // Exactly one digit is taken, so "05" and "-1" are refused and the subtraction below stays
    // within 0 to 9.
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
        return "--user takes a slot from 0 to 9, not " + Quoted(text);
    }
    launch->user = text[0] - '0';
    return "";
}

// What getopt_long stopped at, said in our own words.
std::string Fault(int code, char** argv) {
    const std::string arg = argv[optind - 1];
    if (code == ':') return "option " + Quoted(arg) + " needs a value";
    // optopt holds the option's own code when a value was given to one that takes none
    // ("--help=1"), the letter of an unknown short option, and 0 for a long name that is unknown
    // or ambiguous.
    if (optopt != 0) {
        for (const option& o : kOptions) {
            if (o.val == optopt) return "option '--" + std::string(o.name) + "' takes no value";
        }
        return "unknown option " + Quoted(std::string("-") + static_cast<char>(optopt));
    }
    // "--s=1" gives "s", which begins both "script" and "shots" and so is ambiguous. Without "=",
    // npos - 2 is still larger than any argument, and substr runs to the end.
    const std::string name = arg.substr(2, arg.find('=') - 2);
    int matches = 0;
    for (const option& o : kOptions) {
        if (o.name != nullptr && std::strncmp(o.name, name.c_str(), name.size()) == 0) ++matches;
    }
    return (matches > 1 ? "ambiguous option " : "unknown option ") + Quoted(arg);
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    CommandLine line;
    auto refuse = [&line](std::string error) {
        line.action = CommandLine::Action::kRefuse;
        line.error = std::move(error);
        return line;
    };
    // Silences getopt_long's own messages on stderr, since Fault words them.
    opterr = 0;
    optind = 0;  // a fresh scan each time
    // "-": arguments that are no options come back in order (and are refused); ":": a missing
    // value is told apart from an unknown option.
    for (int code; (code = getopt_long(argc, argv, "-:", kOptions, nullptr)) != -1;) {
        std::string error;
        const std::string value = optarg != nullptr ? optarg : "";
        switch (code) {
            case kWindowed:
                line.platform.windowed = true;
                break;
            case kHeadless:
                line.platform.headless = true;
                break;
            case kScript:
                error = CheckScript(value);
                line.platform.scriptPath = value;
                break;
            case kTrace:
                error = CheckTrace(value);
                line.platform.tracePath = value;
                break;
            case kShots:
                error = CheckShots(value);
                line.platform.shotsFolder = value;
                break;
            case kEnter:
                error = ReadEnter(value, &line.launch);
                break;
            case kUser:
                error = ReadUser(value, &line.launch);
                break;
            case kHelp:
                line.action = CommandLine::Action::kHelp;
                return line;
            case kVersion:
                line.action = CommandLine::Action::kVersion;
                return line;
            case kReport:
                // "--report=" counts as the plain report. Only a value joined by "=" reaches this
                // test; a separate next word is never read, because the scan ends here.
                if (!value.empty() && value != "csv")
                    return refuse("--report takes csv or no value, not " + Quoted(value));
                line.action = CommandLine::Action::kReport;
                line.reportCsv = !value.empty();
                return line;
            case 1:
                return refuse("unexpected argument " + Quoted(value));
            default:
                return refuse(Fault(code, argv));
        }
        if (!error.empty()) return refuse(error);
    }
    // Words after "--" are not handed out by the loop, so they are caught here.
    if (optind < argc) return refuse("unexpected argument " + Quoted(argv[optind]));
    return line;
}
