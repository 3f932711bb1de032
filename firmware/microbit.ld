/* BBC micro:bit, an nRF51822: a Cortex-M0 with 256 KB of flash and 16 KB of RAM. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 256K
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 16K
}
INCLUDE sections.ld
