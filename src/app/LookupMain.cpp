// 青简书阁's answers on the command line (help, version, a look-up), without a toolkit. The
// program the reader starts runs this one for them; it links its libraries in, so that a
// look-up binds none of their symbols at start.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

#include "app/Lookup.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/Version.h"

namespace {

// Texts of the program are GBK; the terminal is UTF-8.
void Print(std::FILE* to, const std::string& gbk) { std::fputs(qj::codec::GbkToUtf8(gbk).c_str(), to); }

constexpr char kUsage[] =
    "用法：qingjian [文字]\n"
    "      qingjian --selection\n"
    "      qingjian --lookup 文字\n"
    "\n"
    "打开青简书阁（已打开时把它提到前面），并查找所给的文字：汉字在新华字典中查，\n"
    "字母按拼音查，四个字以上也在成语字典中查。\n"
    "\n"
    "  --selection    查找在别的程序里选中的文字（没有选中时查剪贴板）\n"
    "  --lookup 文字  不打开窗口，把条目以 UTF-8 文本写到标准输出；\n"
    "                 找到时退出码为 0，找不到为 1，数据出错、没有文字或无法写出为 2\n"
    "                 （原因写到标准错误）\n"
    "  --help         显示本说明\n"
    "  --version      显示版本\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            Print(stdout, kUsage);
            return 0;
        }
        if (a == "--version") {
            Print(stdout, std::string(qj::AppTitle) + " " + qj::Version + "\n");
            return 0;
        }
        if (a == "--lookup") {
            if (i + 1 >= argc) {
                Print(stderr, kUsage);
                return 2;
            }
            std::string what = argv[++i];
            for (++i; i < argc; ++i) what += std::string(" ") + argv[i];
            const int status = qj::app::RunLookup(qj::FolderOf(qj::ExecutablePath()), what, std::cout, std::cerr);
            // An entry that never reached its reader (a full disk, a closed output) is no success.
            errno = 0;
            std::cout.flush();
            if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
                const int e = errno;
                std::fprintf(stderr, "qingjian: cannot write the output: %s\n", std::strerror(e ? e : EIO));
                return 2;
            }
            // All is written: the libraries' clean-up at exit (OpenSSL's tables, the handles
            // the look-up kept) would only cost the reader time.
            std::fflush(stderr);
            std::_Exit(status);
        }
        if (a == "--selection") continue;
        if (a.starts_with("--")) {
            std::fprintf(stderr, "qingjian: unknown option %s\n\n", a.c_str());
            Print(stderr, kUsage);
            return 2;
        }
    }

    // Nothing here to answer: the program opens a window for these.
    Print(stderr, kUsage);
    return 2;
}
