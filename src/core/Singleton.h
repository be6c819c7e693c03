#pragma once

// Base of every service: one instance, built on first use, destroyed at program exit.
template <class T>
class Singleton {
public:
    static T& Get() {
        static T instance;
        return instance;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
