#pragma once

#include <QSharedPointer>

#include <type_traits>

// Shared pointers that stand for scenes, programs and events in tests of classes that
// only hold and compare them by identity. The classes themselves belong to the show
// model; once one is complete here, tests must make real objects instead.
namespace nvtest {

template <typename T, typename = void>
struct IsComplete : std::false_type
{
};
template <typename T>
struct IsComplete<T, decltype(void(sizeof(T)))> : std::true_type
{
};

template <typename T>
QSharedPointer<T> identityToken()
{
    static_assert(!IsComplete<T>::value, "the class exists now: use real objects");
    static char storage[256];
    static int next = 0;
    return QSharedPointer<T>(reinterpret_cast<T*>(&storage[next++ % 256]), [](T*) {});
}

} // namespace nvtest
