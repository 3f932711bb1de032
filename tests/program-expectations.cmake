# What the program must print and the status it must end with: the one
# statement of both for every test that launches it, in CMake and, through
# compile definitions, in the process test.
set(decimal_expected_text "-345678910")
set(decimal_expected_status 10)
# Arguments that a launch passes, which the program must ignore.
set(decimal_ignored_arguments -h --help "%s%n%d%%" -345678910)
# The status when the text cannot be written, to a POSIX and a Windows parent alike.
set(decimal_lost_output_status 255)
