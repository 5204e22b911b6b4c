#pragma once

#include <memory>

// Process-wide replaceable service: the program installs its real implementation at
// start-up, tests install doubles. Falls back to the default made by T::createDefault().
template <typename T>
class Seam
{
public:
    static T* get()
    {
        if (!holder())
            holder().reset(T::createDefault());
        return holder().get();
    }

    // Takes ownership; passing nullptr restores the default on next use.
    static void install(T* implementation) { holder().reset(implementation); }

private:
    static std::unique_ptr<T>& holder()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
