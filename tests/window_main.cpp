// The window tests need an application object; they run offscreen unless told otherwise.
#include <QApplication>
#include <gtest/gtest.h>
#include <string>

int RunInstalledCopy(const std::string& root);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The half of a test that runs as another user, in a process of its own.
    if (argc == 3 && std::string(argv[1]) == "--installed-copy") return RunInstalledCopy(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
