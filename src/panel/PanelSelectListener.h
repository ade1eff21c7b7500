#pragma once

/// Hears how a `PanelSelect` was left.
class PanelSelectListener {
public:
    static constexpr int kPlay = 1;
    static constexpr int kClose = 2;

    virtual void OnPanelSelectClose(int result) = 0;

protected:
    ~PanelSelectListener() = default;
};
