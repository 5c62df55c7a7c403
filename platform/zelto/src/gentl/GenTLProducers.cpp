/*
 * Finds producer files through an environment variable and keeps one transport layer for each that
 * loads. A scan first collects the candidates as sorted real paths, then, under the registry's
 * lock, loads those it has not seen and reuses the rest. Files that failed are remembered and not
 * tried again in this process. The registry owns the layers; callers get plain pointers.
 */
#include "GenTLProducers.h"

#include <GenApi/RegularFile.h>

#include "GenTLTransportLayer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>

namespace Zelto::Internal::GenTL {

namespace {

// The mutex guards the three containers and is held while producers load, so two scans cannot load
// the same file at once.
struct SRegistry
{
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CGenTLTransportLayer>> loaded; // by real path
    std::set<std::string> failed;
    std::set<std::string> classes;
};

SRegistry& Registry()
{
    // Never deleted, so no destructor tears the layers down at process exit.
    static SRegistry* registry = new SRegistry; // producers stay loaded to the end
    return *registry;
}

// The name needs something before the suffix: "a.cti" passes, ".cti" does not. Case matters.
bool EndsWithCti(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".cti") == 0; }

// Entries may name a file or a directory; directories are not searched recursively, and entries
// that cannot be examined are skipped.
std::vector<std::string> CandidateFiles()
{
    std::vector<std::string> files;
    const char* path = std::getenv("GENICAM_GENTL64_PATH");
    if (!path)
        return files;
    std::string list = path;
    size_t start = 0;
    // For "a:b" start goes 0, 2, 4 and the loop ends, as 4 exceeds the length 3. A trailing colon
    // only yields an empty entry, which is skipped.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string entry = list.substr(start, end - start);
        start = end + 1;
        if (entry.empty())
            continue;
        struct stat info
        {};
        if (stat(entry.c_str(), &info) != 0)
            continue;
        if (S_ISREG(info.st_mode)) {
            if (EndsWithCti(entry))
                files.push_back(entry);
            continue;
        }
        if (!S_ISDIR(info.st_mode))
            continue;
        if (DIR* dir = opendir(entry.c_str())) {
            while (dirent* item = readdir(dir)) {
                const std::string name = item->d_name;
                // Only regular files: opening a FIFO named *.cti blocks.
                if (EndsWithCti(name) && GenApi::IsRegularFile(entry + "/" + name))
                    files.push_back(entry + "/" + name);
            }
            closedir(dir);
        }
    }
    std::vector<std::string> real;
    for (const auto& file : files) {
        char resolved[PATH_MAX];
        // Links to one file resolve to the same path, so the producer is loaded once. A file that
        // no longer resolves is dropped.
        if (realpath(file.c_str(), resolved))
            real.push_back(resolved);
    }
    // Sorting comes first because std::unique removes only neighbouring duplicates; it also fixes
    // the order of the answer.
    std::sort(real.begin(), real.end());
    real.erase(std::unique(real.begin(), real.end()), real.end());
    return real;
}

} // namespace

std::vector<ITransportLayer*> ScanProducers()
{
    const std::vector<std::string> files = CandidateFiles();
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    std::vector<ITransportLayer*> layers;
    for (const std::string& file : files) {
        auto it = registry.loaded.find(file);
        if (it == registry.loaded.end()) {
            if (registry.failed.count(file))
                continue;
            try {
                auto library = std::make_shared<CLibrary>(file);
                // If this class is taken, the second producer gets it with "#2" appended, the
                // third with "#3".
                std::string deviceClass = CGenTLTransportLayer::ClassOf(*library);
                // Two producers of one vendor and type get distinct classes.
                for (int n = 2; registry.classes.count(deviceClass); ++n)
                    deviceClass = CGenTLTransportLayer::ClassOf(*library) + "#" + std::to_string(n);
                registry.classes.insert(deviceClass);
                it = registry.loaded
                         .emplace(file, std::make_unique<CGenTLTransportLayer>(std::move(library), deviceClass))
                         .first;
            } catch (const std::exception& e) {
                registry.failed.insert(file);
                std::fprintf(stderr, "Zelto: skipping the GenTL producer '%s': %s\n", file.c_str(), e.what());
                continue;
            } catch (...) {
                // Producer code runs during loading and may throw types not derived from
                // std::exception; one such file must not end the scan for the others.
                registry.failed.insert(file);
                std::fprintf(stderr, "Zelto: skipping the GenTL producer '%s': it threw an unknown exception\n",
                             file.c_str());
                continue;
            }
        }
        // The pointer stays valid after the lock is released, since entries are not erased from
        // the map.
        layers.push_back(it->second.get());
    }
    return layers;
}

} // namespace Zelto::Internal::GenTL
