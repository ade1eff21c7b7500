#pragma once

/// The older goal panel, which slides in over a level.
class PanelTarget {};
