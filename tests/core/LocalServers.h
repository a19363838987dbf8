#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

// Servers on 127.0.0.1 for the network tests, started by a test and stopped with it.

// A child process; its standard output can be read line by line. Killed at the end.
class CChildProcess {
public:
    explicit CChildProcess(const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe(out) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        m_out = fdopen(out[0], "r");
    }
    ~CChildProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out)
            fclose(m_out);
    }
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    std::string ReadLine() {
        char line[256] = {};
        if (!m_out || !fgets(line, sizeof line, m_out))
            return {};
        return line;
    }

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
};

// Whether a program can be found on the PATH.
inline bool HasProgram(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A port nobody listens on at this moment.
inline int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

// Waits until something accepts connections on the port (up to five seconds).
inline bool WaitForPort(int port) {
    for (int i = 0; i < 100; ++i) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(s);
        if (up)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// tests/net/http_server.py: its paths are listed there.
class CTestHttpServer {
public:
    explicit CTestHttpServer(std::vector<std::string> options = {}) : m_process([&] {
        std::vector<std::string> arguments = {"python3", INVENARIO_TEST_NET "/http_server.py"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }()) {
        m_port = std::atoi(m_process.ReadLine().c_str());
    }
    int Port() const { return m_port; }
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    CChildProcess m_process;
    int m_port = 0;
};

// tests/net/smtp_server.py (Debian's aiosmtpd, so Debian's Python): the messages it accepts go
// to `folder` as N.eml with N.json for the envelope.
class CTestSmtpServer {
public:
    CTestSmtpServer(const std::string& folder, std::vector<std::string> options = {}) : m_process([&] {
        std::vector<std::string> arguments = {"/usr/bin/python3", INVENARIO_TEST_NET "/smtp_server.py", "--out", folder};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }()) {
        m_port = std::atoi(m_process.ReadLine().c_str());
    }
    int Port() const { return m_port; }

private:
    CChildProcess m_process;
    int m_port = 0;
};

// What Python's email package reads in a message file (tests/net/mime_summary.py), as JSON text.
inline std::string MimeSummary(const std::string& path) {
    std::string text;
    FILE* pipe = popen(("/usr/bin/python3 " INVENARIO_TEST_NET "/mime_summary.py '" + path + "'").c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    pclose(pipe);
    return text;
}

// tinyproxy on a free port of 127.0.0.1 that asks for a login.
class CTestProxy {
public:
    CTestProxy(const CTempFolder& folder, const std::string& user, const std::string& password)
        : m_port(FreePort()), m_config(folder.File("tinyproxy.conf")), m_process([&] {
              WriteBytes(m_config, "Port " + std::to_string(m_port) +
                                       "\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 30\nMaxClients 20\n"
                                       "LogLevel Critical\nBasicAuth " + user + " " + password + "\n");
              return std::vector<std::string>{"tinyproxy", "-d", "-c", m_config};
          }()) {
        m_up = WaitForPort(m_port);
    }
    int Port() const { return m_port; }
    bool IsUp() const { return m_up; }

private:
    int m_port;
    std::string m_config;
    CChildProcess m_process;
    bool m_up = false;
};

// A self-signed certificate and its key for 127.0.0.1 in `folder`; false when openssl failed.
inline bool MakeSelfSignedCertificate(const CTempFolder& folder) {
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                                folder.File("key.pem") + "' -out '" + folder.File("cert.pem") + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// No proxy from the environment: the tests talk to their own servers straight.
inline void ClearProxyEnvironment() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                             "no_proxy", "NO_PROXY"})
        unsetenv(name);
}
