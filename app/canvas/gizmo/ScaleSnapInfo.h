#pragma once

/// Which edges of a scaled rectangle snapped, and to which scene coordinates.
struct ScaleSnapInfo {
    bool snap_right = false;
    bool snap_left = false;
    bool snap_top = false;
    bool snap_bottom = false;
    double right = 0;
    double left = 0;
    double top = 0;
    double bottom = 0;

    bool SnapsX() const { return snap_left || snap_right; }
    bool SnapsY() const { return snap_top || snap_bottom; }
};
