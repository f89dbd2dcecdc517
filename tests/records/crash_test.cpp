#include "files_setup.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using CrashTest = FilesTest;

// A writer killed at any moment of a burst of saves leaves a settings file
// and a match file that both load without a fault.
TEST_F(CrashTest, KilledDuringABurstOfSavesBothFilesLoad) {
  for (int round = 0; round < 20; ++round) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const QByteArray path = folder.path().toLocal8Bit();
    char* args[] = {const_cast<char*>(CRASH_HELPER), const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, CRASH_HELPER, &actions, nullptr, args, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    char ready[8] = {};
    ASSERT_GT(read(pipeFds[0], ready, sizeof ready - 1), 0);
    close(pipeFds[0]);
    // Kills spread over the first few dozen saves.
    usleep(1000 + (round * 7919) % 40000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Restart();
    CarpetaDatos = folder.path() + "/";
    boxes.clear();
    messages.clear();
    CargaDatosIniciales();
    EXPECT_TRUE(boxes.empty()) << round;
    EXPECT_TRUE(messages.empty()) << round;
    EXPECT_EQ(CodigoPartida, "200808141530");
    EXPECT_EQ(PartidaEnCurso, vb::True);
    EXPECT_EQ(NombresJugadores(1), QString::fromUtf8("María Luz"));
    QFile settings(folder.path() + "/VrTes35.ini");
    EXPECT_EQ(settings.size(), 124) << round;
  }
}

}  // namespace
