# Fails unless the documents give each fact as its one place has it: the
# program's text TEXT, its status STATUS and its status LOST when the text is
# lost (program-expectations.cmake); the sweep's shards (conversion_cases.h);
# a board test's time limit (firmware-tests.cmake); the byte the boards' RAM
# starts filled with (firmware/CMakeLists.txt); the share of all inputs that
# have ten digits, worked out here; and the date and clock of the published
# figures (bench/figures.json). Each document is searched for its phrases,
# with @TEXT@, @STATUS@ and @LOST@ standing for the program's facts.
cmake_minimum_required(VERSION 3.25)
function(read_fact variable file regex)
    file(STRINGS "${SOURCE_DIR}/${file}" line REGEX "${regex}" LIMIT_COUNT 1)
    string(REGEX MATCH "${regex}" _ "${line}")
    if(NOT CMAKE_MATCH_1)
        message(FATAL_ERROR "${file} has no line that matches ${regex}")
    endif()
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
read_fact(shards tests/conversion_cases.h "shard_count = ([0-9]+)")
read_fact(time_limit tests/firmware-tests.cmake "TIMEOUT ([0-9]+)")
read_fact(ram_fill firmware/CMakeLists.txt "set\\(decimal_ram_fill (0x[0-9A-F]+)\\)")

# Of the 2^32 inputs, those from 10^9 up and from -10^9 down have ten digits.
math(EXPR ten_digit_inputs "(2147483647 - 1000000000 + 1) + (2147483648 - 1000000000 + 1)")
math(EXPR per_mille "(${ten_digit_inputs} * 10000 / 4294967296 + 5) / 10")
math(EXPR whole "${per_mille} / 10")
math(EXPR tenth "${per_mille} % 10")

file(READ "${SOURCE_DIR}/bench/figures.json" figures)
string(JSON measured GET "${figures}" context date)
string(SUBSTRING "${measured}" 0 10 measured)
string(JSON mhz GET "${figures}" context mhz_per_cpu)
math(EXPR centi_ghz "(${mhz} + 5) / 10")
math(EXPR ghz "${centi_ghz} / 100")
math(EXPR ghz_hundredths "${centi_ghz} % 100")
if(ghz_hundredths LESS 10)
    set(ghz_hundredths "0${ghz_hundredths}")
endif()

string(REGEX REPLACE "^-" "\\\\-" roff_text "${TEXT}")
# The manual counts the text's characters in words.
set(count_words one two three four five six seven eight nine ten eleven)
string(LENGTH "${TEXT}" length)
math(EXPR word_index "${length} - 1")
list(GET count_words ${word_index} length_word)
set(README.md_phrases "`@TEXT@` with no line end" "exits with status @STATUS@"
    "exits with status @LOST@ instead" "It prints `@TEXT@ (exit status @STATUS@)`"
    "split into ${shards} shards" "RAM starts filled with ${ram_fill}"
    "more than ${time_limit} s")
set(app/decimal.1_phrases ".Nd print the decimal text of @TEXT@"
    "converts the fixed value ${roff_text}" "writes the ${length_word} characters .Ql @TEXT@"
    ".It @STATUS@ The ${length_word} characters were written." ".It @LOST@"
    "@TEXT@ @STATUS@" "test $? -eq @STATUS@" "the status is @LOST@")
set(debian/control_phrases "print the decimal text of @TEXT@" "it prints @TEXT@"
    "exits with status @STATUS@" "or @LOST@ when")
set(bench/README.md_phrases "which ${whole}.${tenth} % have ten digits"
    "measured on ${measured}" "shows ${ghz}.${ghz_hundredths} GHz")
foreach(document IN ITEMS README.md app/decimal.1 debian/control bench/README.md)
    file(READ "${SOURCE_DIR}/${document}" content)
    string(REGEX REPLACE "\n *" " " content "${content}")
    foreach(phrase IN LISTS ${document}_phrases)
        string(CONFIGURE "${phrase}" phrase @ONLY)
        string(FIND "${content}" "${phrase}" found)
        if(found EQUAL -1)
            message(SEND_ERROR "${document} does not say \"${phrase}\"")
        endif()
    endforeach()
endforeach()
