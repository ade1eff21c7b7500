#pragma once

/// What several screens ask of the phone app that hosts the game. On the desktop there is none, so
/// the requests do nothing and nobody is logged in.
namespace host_app {

/// Opens the page where the game is rated.
void ask_for_rating();
/// Opens a mail to the studio.
void ask_for_suggestion();
/// Calls a static method of the app's activity.
void call_activity(const char* method);

/// To the social network.
bool is_logged_in();
/// The reward for the first login has been given.
bool is_login_rewarded();

}  // namespace host_app
