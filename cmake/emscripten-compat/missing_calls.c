// Calls the browser cannot make and Emscripten 3.1.6 does not define: a page
// starts no programs, so spawning reports "not supported" and callers take
// their fallback (the link opener and the app launcher log the reason).
#include <errno.h>
#include <spawn.h>

int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attr, char* const argv[], char* const envp[]) {
    (void)pid; (void)file; (void)actions; (void)attr; (void)argv; (void)envp;
    return ENOSYS;
}

int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                const posix_spawnattr_t* attr, char* const argv[], char* const envp[]) {
    return posix_spawnp(pid, path, actions, attr, argv, envp);
}
