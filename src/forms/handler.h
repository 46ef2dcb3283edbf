#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace forms {

// A window's method as an event handler of the method's own kind: notify, mouse, key, close
// query, draw cell, ... Each window lists every event it handles in its one wire(), as a form
// file would:
//     Button1->OnClick = forms::handler(this, &TForm29::Button1Click);
template <class Window, class Method, class... Args>
std::function<void(Args...)> handler(Window* window, void (Method::*method)(Args...)) {
    static_assert(std::is_base_of_v<Method, Window>, "the handler is a method of the window");
    return [window, method](Args... args) { (window->*method)(std::forward<Args>(args)...); };
}

}  // namespace forms
