// sd-bus as the web build has it: a page has no session bus, so opening one fails and the game
// goes without the services it reaches there (desktop notifications, timers of the user's
// manager), as on a desktop without a bus. What the game's services name is here, and the usual
// rest of building, sending and reading a message; every call fails, though nothing past the
// failed open is reached.
#pragma once

#include <cerrno>
#include <cstdint>

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;
struct sd_bus_error {
  const char* name;
  const char* message;
  int need_free;
};
using sd_bus_message_handler_t = int (*)(sd_bus_message*, void*, sd_bus_error*);
using sd_bus_destroy_t = void (*)(void*);

#define SD_BUS_ERROR_NULL \
  { nullptr, nullptr, 0 }

inline int sd_bus_open_user(sd_bus**) { return -ENOSYS; }
inline sd_bus* sd_bus_unref(sd_bus*) { return nullptr; }
inline int sd_bus_get_fd(sd_bus*) { return -ENOSYS; }
inline int sd_bus_wait(sd_bus*, uint64_t) { return -ENOSYS; }
inline void sd_bus_error_free(sd_bus_error*) {}
inline int sd_bus_flush(sd_bus*) { return -ENOSYS; }
inline sd_bus* sd_bus_flush_close_unref(sd_bus*) { return nullptr; }
inline int sd_bus_process(sd_bus*, sd_bus_message**) { return -ENOSYS; }
template <typename... Args>
inline int sd_bus_call_method_async(sd_bus*, sd_bus_slot**, const char*, const char*, const char*, const char*,
                                    sd_bus_message_handler_t, void*, const char*, Args...) {
  return -ENOSYS;
}
template <typename... Args>
inline int sd_bus_message_read(sd_bus_message*, const char*, Args...) {
  return -ENOSYS;
}
inline int sd_bus_message_new_method_call(sd_bus*, sd_bus_message**, const char*, const char*, const char*, const char*) {
  return -ENOSYS;
}
template <typename... Args>
inline int sd_bus_message_append(sd_bus_message*, const char*, Args...) {
  return -ENOSYS;
}
inline int sd_bus_message_append_strv(sd_bus_message*, char**) { return -ENOSYS; }
inline int sd_bus_message_open_container(sd_bus_message*, char, const char*) { return -ENOSYS; }
inline int sd_bus_message_close_container(sd_bus_message*) { return -ENOSYS; }
inline int sd_bus_message_enter_container(sd_bus_message*, char, const char*) { return -ENOSYS; }
inline int sd_bus_message_exit_container(sd_bus_message*) { return -ENOSYS; }
inline int sd_bus_message_peek_type(sd_bus_message*, char*, const char**) { return -ENOSYS; }
inline int sd_bus_message_skip(sd_bus_message*, const char*) { return -ENOSYS; }
inline sd_bus_message* sd_bus_message_unref(sd_bus_message*) { return nullptr; }
inline int sd_bus_call(sd_bus*, sd_bus_message*, uint64_t, sd_bus_error*, sd_bus_message**) { return -ENOSYS; }
inline int sd_bus_call_async(sd_bus*, sd_bus_slot**, sd_bus_message*, sd_bus_message_handler_t, void*, uint64_t) {
  return -ENOSYS;
}
inline const sd_bus_error* sd_bus_message_get_error(sd_bus_message*) { return nullptr; }
inline int sd_bus_message_is_method_error(sd_bus_message*, const char*) { return 0; }
inline int sd_bus_slot_set_destroy_callback(sd_bus_slot*, sd_bus_destroy_t) { return -ENOSYS; }
inline int sd_bus_slot_set_floating(sd_bus_slot*, int) { return -ENOSYS; }
inline sd_bus_slot* sd_bus_slot_unref(sd_bus_slot*) { return nullptr; }
