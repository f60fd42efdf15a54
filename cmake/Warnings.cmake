# Our own code builds with every warning as an error; Qt's and GoogleTest's headers are system headers.
function(dravin_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
