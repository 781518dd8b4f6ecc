// `dodoree-data info FILE`: one JSON object on one line describing FILE.
#include <cstdio>

#include "commands.h"
#include "describers.h"

int RunInfo(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: dodoree-data info FILE\n");
        return 2;
    }
    const std::string& path = args[0];
    JsonObject out;
    const DescriberEntry* entry = FindDescriber(path);
    if (!entry) {
        out.Add("type", "unknown").Add("ok", false).Add("error", "no describer for this file type");
        std::printf("%s\n", out.ToString().c_str());
        return 1;
    }
    JsonObject fields;
    bool ok = entry->describe(path, fields);
    out.Add("type", entry->type).Add("ok", ok);
    std::string body = fields.ToString();  // "{...}": splice its fields after type and ok
    std::string line = out.ToString();
    if (body.size() > 2) line = line.substr(0, line.size() - 1) + "," + body.substr(1);
    std::printf("%s\n", line.c_str());
    return ok ? 0 : 1;
}
