// What the screens remember between them. None of it outlasts the process.
#pragma once

namespace sunny {

/// The children's numbers, which also appear in picture names.
inline constexpr int theBoy = 1;
inline constexpr int theGirl = 2;

inline constexpr int englishId = 13;

/// The unit in which the tall layout shifts things, in design points.
inline constexpr float I5_Height = 44;

inline int Selected_Character = theGirl;
/// The level being played, 1 to 15.
inline int Which_level = 0;
inline int LanguageID = englishId;

/// The title screen's two switches.
inline bool music = true;
inline bool effects = true;

/// A feeding activity or a bedtime sub-layer is open.
inline bool isSubView = false;
/// The feeding hub has said its opening line since the level was entered.
inline bool ISFeedvocal = false;
/// A panel of the painting screen is open, and home and done must wait.
inline bool ispaintviewopen = false;

inline bool isBoy()
{
    return Selected_Character == theBoy;
}

template <class Value>
Value forChild(Value boys, Value girls)
{
    return isBoy() ? boys : girls;
}

} // namespace sunny
