// Stands in for the launcher in the finisher's tests. Appends one line to the file named by
// FAKE_LAUNCHER_RECORD: its pid, its program file, the "version.txt" beside that file, the
// descriptors it was started with, its ignored and blocked signals and its arguments. With
// "--ignore-term" it records SIGTERM instead of ending. Ends by itself after two minutes at the
// latest.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int recordFile = -1;

void recordTerm(int)
{
    static const char text[] = "term-ignored\n";
    if (recordFile >= 0)
        (void)!::write(recordFile, text, sizeof text - 1);
}

} // namespace

int main(int argc, char **argv)
{
    // Before this program opens anything itself.
    std::string descriptors;
    if (DIR *folder = ::opendir("/proc/self/fd")) {
        while (const dirent *entry = ::readdir(folder)) {
            if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == ::dirfd(folder))
                continue;
            descriptors += (descriptors.empty() ? "" : ",") + std::string(entry->d_name);
        }
        ::closedir(folder);
    }

    const char *recordPath = std::getenv("FAKE_LAUNCHER_RECORD");
    if (recordPath)
        recordFile = ::open(recordPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);

    std::string exe(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", exe.data(), exe.size());
    exe.resize(length > 0 ? size_t(length) : 0);
    std::ifstream versionFile(exe.substr(0, exe.rfind('/')) + "/version.txt");
    std::string version;
    std::getline(versionFile, version);

    // The ignored and blocked signals, as hexadecimal masks.
    std::string ignored;
    std::string blocked;
    std::ifstream status("/proc/self/status");
    for (std::string field; std::getline(status, field);) {
        if (field.rfind("SigIgn:", 0) == 0)
            ignored = field.substr(field.find_first_not_of(" \t", 7));
        else if (field.rfind("SigBlk:", 0) == 0)
            blocked = field.substr(field.find_first_not_of(" \t", 7));
    }

    std::ostringstream line;
    line << "pid=" << ::getpid() << "\texe=" << exe << "\tversion=" << version << "\tfds=" << descriptors
         << "\tignored=" << ignored << "\tblocked=" << blocked << "\targs=";
    bool ignoreTerm = false;
    for (int i = 1; i < argc; ++i) {
        line << (i > 1 ? " " : "") << argv[i];
        ignoreTerm = ignoreTerm || std::string(argv[i]) == "--ignore-term";
    }
    line << '\n';
    if (ignoreTerm)
        ::signal(SIGTERM, recordTerm);
    const std::string text = line.str();
    if (recordFile >= 0)
        (void)!::write(recordFile, text.data(), text.size());

    for (int i = 0; i < 120; ++i)
        ::sleep(1);
    return 0;
}
