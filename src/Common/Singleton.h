#pragma once

/// Derive from this to have one instance for the whole process, made on first use and never freed.
template <typename T>
class Singleton {
public:
    static T* GetInstance() {
        static T* const instance = new T;
        return instance;
    }
};
