# Our own code builds without warnings at every optimisation level (Qt's and GoogleTest's headers
# are system headers). Warnings stop the build only where the project asks for it: the test
# command and a developer's build turn DRAVIN_WERROR on; a user's or a packager's build never
# fails on a warning a newer compiler brings.
option(DRAVIN_WERROR "Treat compiler warnings in our own code as errors" OFF)

function(dravin_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(DRAVIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
