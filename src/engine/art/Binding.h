#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

class Clip;
struct Symbol;

using ClipFactory = std::shared_ptr<Clip> (*)(std::shared_ptr<const Symbol>);

void bindSymbol(std::string_view symbolName, ClipFactory factory);
/// An instance of the class bound to the symbol, or a plain clip.
std::shared_ptr<Clip> instantiate(std::shared_ptr<const Symbol> symbol);

/// Makes every instance of a symbol, placed or created by name, a `T`. Define one beside the class:
///
///     const engine::Binding<StageClear> binding{"StageClear"};
///
/// `T` is built from the symbol if it has such a constructor, else from nothing.
template <class T>
struct Binding {
    explicit Binding(std::string_view symbolName) {
        bindSymbol(symbolName, [](std::shared_ptr<const Symbol> symbol) -> std::shared_ptr<Clip> {
            if constexpr (std::is_constructible_v<T, std::shared_ptr<const Symbol>>) {
                return std::make_shared<T>(std::move(symbol));
            } else {
                return std::make_shared<T>();
            }
        });
    }
};

}  // namespace engine
