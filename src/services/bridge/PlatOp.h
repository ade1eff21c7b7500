#pragma once

/// The code of a request to the platform services. It crosses to Java as a plain int.
enum PlatOp : int {
    plat_login = 768,
    plat_logout = 769,
    plat_is_logged_in = 770,     ///< Answers "true" when a user is logged in.
    plat_get_user = 773,         ///< Answers the own user as JSON, with "uid" and "name".
    plat_get_avatar_path = 778,  ///< Takes a user id and answers the path of a local picture.
};
