# Gives a test or benchmark program the real server to start, and a place to find its PostgreSQL cluster.
function(quorvel_use_server target postgres_note)
    target_compile_definitions(${target} PRIVATE SERVER_PROGRAM="$<TARGET_FILE:quorvel-server>"
                                                 POSTGRES_NOTE="${postgres_note}")
    target_link_libraries(${target} PRIVATE backend_postgres fmt::fmt SQLiteCpp)
    add_dependencies(${target} quorvel-server)
endfunction()
