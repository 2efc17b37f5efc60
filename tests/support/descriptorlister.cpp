// Lists the descriptors this program was started with, one "<number> <target>" a line in
// ascending order, into the file named by its first argument (written whole, then renamed into
// place) or on standard output: what a program started by the launcher got from it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    DIR *folder = ::opendir("/proc/self/fd");
    if (!folder)
        return 2;
    std::vector<std::pair<int, std::string>> open;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int fd = std::stoi(name);
        if (fd == ::dirfd(folder))
            continue;
        char target[4096];
        const ssize_t size = ::readlink(("/proc/self/fd/" + name).c_str(), target, sizeof target - 1);
        open.emplace_back(fd, size > 0 ? std::string(target, size_t(size)) : std::string("?"));
    }
    ::closedir(folder);
    std::sort(open.begin(), open.end());

    std::string text;
    for (const auto &item : open)
        text += std::to_string(item.first) + ' ' + item.second + '\n';
    if (argc < 2)
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
    const std::string temporary = std::string(argv[1]) + ".part";
    FILE *out = std::fopen(temporary.c_str(), "we");
    if (!out)
        return 1;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written && std::rename(temporary.c_str(), argv[1]) == 0 ? 0 : 1;
}
