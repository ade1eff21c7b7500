/*
 * Runs each test with the assets folder switched to the samples and puts the package's folder back
 * afterwards, so that other tests in the process find their own files.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "harness/Session.h"

/// A session on the assets of `samples.py`, which lie beside the package.
class SampleTest : public testing::Test {
protected:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    SampleTest() { engine::files::setAssetsDir(package_ + "../samples"); }
    ~SampleTest() override { engine::files::setAssetsDir(package_); }

    template <class T>
    T* addAt(T* node, engine::Vec2 position) {
        node->setPosition(position);
        return session.add(node);
    }

    Session session;

private:
    // Initialised before the constructor's body changes the folder, so it holds the path to return
    // to.
    std::string package_ = engine::files::assetsDir();
};
