set(PELMORANK_CONFIG_KEY "PM4817305926" CACHE STRING
    "Enciphers the configuration tables: two capital letters and ten digits")
set(PELMORANK_CIPHER_DEFAULT_KEY "Pelmorank Sweetshop 2014.11.28" CACHE STRING
    "The key of a cipher that is given none: two words and a date, 30 characters")

add_library(cipher_keys INTERFACE)
target_compile_definitions(cipher_keys INTERFACE
    PELMORANK_CONFIG_KEY="${PELMORANK_CONFIG_KEY}"
    PELMORANK_CIPHER_DEFAULT_KEY="${PELMORANK_CIPHER_DEFAULT_KEY}")
