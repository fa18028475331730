/*
 * Gives the player's id from the store; when the stored text is empty, it draws random letters,
 * stores and flushes them, so that later calls find the same id.
 */
#include "save/UserId.h"

#include "save/BaseSharedObject.h"
#include "tarnkit/utility/Random.h"

namespace save {

namespace {

constexpr const char* KEY = "qv_user_id";
constexpr std::size_t LENGTH = 16;
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string userIdOf(BaseSharedObject& so) {
    std::string id = so.data[KEY].toText();
    if (!id.empty()) return id;

    while (id.size() < LENGTH) {
        id += LETTERS[tarnkit::Random::range(0, LETTERS.size() - 1)];
    }
    so.data[KEY] = id;
    so.flush();
    return id;
}

}  // namespace save
