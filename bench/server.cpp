// armorist-bench-server ROOT [--log FILE]
// Serves a content tree on 127.0.0.1 for the benchmarks: prints "http://127.0.0.1:PORT/" on
// its first line once it listens, then answers until it is killed. Each request is logged as
// "STATUS BYTES PATH", so that the benchmark knows which files the program fetched.

#include <httplib.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    std::vector<std::string> positional;
    std::string logPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc)
            logPath = argv[++i];
        else
            positional.emplace_back(argv[i]);
    }
    if (positional.size() != 1) {
        std::cerr << "usage: armorist-bench-server ROOT [--log FILE]\n";
        return 2;
    }
    const std::string &root = positional.front();

    httplib::Server server;
    if (!server.set_mount_point("/", root)) {
        std::cerr << "armorist-bench-server: no folder " << root << "\n";
        return 2;
    }
    // Text files would be gzip-compressed for a client that accepts it; the benchmark compares
    // the program with curl on the same bytes, so everything goes out as it lies on disk.
    for (const char *ext : {"txt", "htm", "html", "css", "js"})
        server.set_file_extension_and_mimetype_mapping(ext, "application/octet-stream");

    // Without it, Nagle's algorithm and delayed acknowledgements hold each small response of a
    // kept-alive connection back by 40 ms.
    server.set_tcp_nodelay(true);

    std::ofstream log;
    std::mutex logMutex;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::app);
        server.set_logger([&](const httplib::Request &req, const httplib::Response &res) {
            const std::lock_guard lock(logMutex);
            log << res.status << ' ' << res.body.size() << ' ' << req.path << std::endl;
        });
    }

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) {
        std::cerr << "armorist-bench-server: cannot bind to 127.0.0.1\n";
        return 1;
    }
    std::cout << "http://127.0.0.1:" << port << "/" << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
